/*
 * Follows a request for help from the hint button through the prompt and an advert to the hint or
 * answer page it pays for. The helpers chain these steps: startWithAdverts() sets up consent and
 * adverts, watch() asks and sits through the advert, and readAndClose() checks that the right page
 * came up alone. The first tests run this for companions, their jobs, locks and finds; the later
 * ones cover refused answers, adverts cut short, gifts and adverts switched off.
 */
#include "core/flag_families.h"
#include "core/lock_panel.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Element kPrompt = ADCheck[0];
constexpr std::string_view kHintButton = "PushButton_ADCheck_Hints";
constexpr std::string_view kWatch = "PushButton_ADCheck_Watch";
constexpr std::string_view kAnswer = "PushButton_ADCheck_AnswerON";
constexpr std::string_view kAnswerRefused = "PushButton_ADCheck_AnswerOFF";
constexpr std::string_view kClosePage = "PushButton_Close_CI_Hint";

// The array belongs in the name because hint and answer pages share their numbers.
std::string nameOf(Element page) { return std::string(page.array) + ' ' + std::to_string(page.index); }

class HintsTest : public GameTest {
 protected:
  // Consent is answered before the game starts, and admob_ON is set here so that it holds for
  // whatever state the caller passes in.
  void startWithAdverts(State progress = litModule(), std::string_view consent = "ConsentAccept") {
    tap(consent);
    progress.admob_ON = true;
    startWith(progress);
  }

  /// Asks, picks one of the prompt's offers and stays with the advert for that long.
  void watch(std::string_view ask, std::string_view offer, Milliseconds patience = 3100ms) {
    tapAndWait({ask}, 500ms);
    tapAndWait({offer}, patience);
    tapAndWait({"CloseAdvert"});
  }

  std::vector<std::string> openPages() {
    std::vector<std::string> names;
    // Pages of all eight groups are looked at, so a wrong page, or a second one under the right
    // one, makes readAndClose() fail.
    for (const ElementRange pages : {HintCI_Items.range(1, 5), AnswerCI_Items.range(1, 5), HintCI_Use.range(1, 5),
                                     AnswerCI_Use.range(1, 5), HintCI_Ans.range(1, 15), AnswerCI_Ans.range(1, 15),
                                     HintCI_Collect.range(1, 17), AnswerCI_Collect.range(1, 17)}) {
      for (int n = pages.first; n <= pages.last; ++n) {
        if (visible({pages.array, n})) names.push_back(nameOf({pages.array, n}));
      }
    }
    return names;
  }

  /// It is the only page, and its close button the only thing to tap.
  void readAndClose(Element page) {
    EXPECT_THAT(openPages(), ElementsAre(nameOf(page)));
    EXPECT_EQ(buttons().size(), 1U) << nameOf(page);
    tapAndWait({kClosePage}, 100ms);
    EXPECT_THAT(openPages(), IsEmpty());
  }

  // The order counts: the answer can be chosen only after the hint for the same subject has been
  // watched.
  void readHintThenAnswer(std::string_view ask, Element hint, Element answer) {
    watch(ask, kWatch);
    readAndClose(hint);
    watch(ask, kAnswer);
    readAndClose(answer);
  }
};

TEST_F(HintsTest, EveryMissingCompanionHasAHintAndThenAnAnswer) {
  startWithAdverts();
  for (int n = 1; n <= 5; ++n) {
    tapAndWait({numbered("PushButton_UI_Item", n, "OFF")});
    readHintThenAnswer(kHintButton, HintCI_Items[n], AnswerCI_Items[n]);
    tap("PushButton_Close_ItemsCI");
  }
}

TEST_F(HintsTest, EveryCompanionsJobHasAHintAndThenAnAnswer) {
  State progress = litModule();
  for (const CompanionFlags& companion : kCompanionFlags) progress.*companion.owned = true;
  startWithAdverts(progress);
  for (int n = 1; n <= 5; ++n) {
    tapAndWait({numbered("PushButton_UI_Item", n, "ON")});
    readHintThenAnswer(kHintButton, HintCI_Use[n], AnswerCI_Use[n]);
    tap("PushButton_Close_ItemsCI");
  }
}

TEST_F(HintsTest, EveryLockHasAHintAndThenAnAnswer) {
  startWithAdverts();
  for (int n = 1; n <= kLockCount; ++n) {
    // Opens the lock panel directly, without going to its wall or uncovering it first.
    openLock(game(), n);
    wait(500ms);
    readHintThenAnswer(kHintButton, HintCI_Ans[n], AnswerCI_Ans[n]);
    tap("PushButton_Close_AnsCI");
  }
}

TEST_F(HintsTest, EveryFindHasAHintAndThenAnAnswerEvenIfConsentWasRefused) {
  startWithAdverts(litModule(), "ConsentRefuse");
  tapAndWait({"PushButton_UI_CollectON"});
  for (int n = 1; n <= 17; ++n) {
    readHintThenAnswer(numbered("PushButton_CI_Collect", n, "_Hint"), HintCI_Collect[n], AnswerCI_Collect[n]);
  }
}

TEST_F(HintsTest, AnAnswerIsOfferedOnlyAfterItsOwnHintAndUntilTheGameIsLeft) {
  startWithAdverts();
  tapAndWait({"PushButton_UI_CollectON"});
  watch("PushButton_CI_Collect09_Hint", kWatch);
  tap(kClosePage);

  takeEvents();
  // Only the hint for find 9 has been watched, so find 2 still shows the refused form of the
  // answer button. Tapping it starts no advert and leaves the prompt up.
  tapAndWait({"PushButton_CI_Collect02_Hint", kAnswerRefused}, 2s);
  EXPECT_FALSE(canTap(kAnswer));
  tap("PushButton_ADCheck_Bake");
  EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_UI[11]", "SE_UI[5]", "SE_UI[3]"));
  EXPECT_FALSE(visible(kPrompt));
  EXPECT_FALSE(state().Hint_Collect02);

  // Find 9 had earned its answer before the game was left; after resuming, the answer is refused
  // again.
  quitAndResume();
  tapAndWait({"PushButton_UI_CollectON", "PushButton_CI_Collect09_Hint"});
  EXPECT_TRUE(canTap(kAnswerRefused));
}

TEST_F(HintsTest, AnAdvertClosedEarlyPaysNothingAndDoesNotSpoilTheNextRequest) {
  startWithAdverts();
  tapAndWait({"PushButton_UI_CollectON"});
  watch("PushButton_CI_Collect09_Hint", kWatch);
  tap(kClosePage);

  // Closed after 2 s, too early to be paid. The 5 s that follow would expose a page that turned up
  // late.
  watch("PushButton_CI_Collect09_Hint", kAnswer, 2s);
  wait(5s);
  EXPECT_THAT(openPages(), IsEmpty());
  EXPECT_FALSE(visible(kPrompt));

  // The next request must bring the page it asked for, not the answer given up before.
  watch("PushButton_CI_Collect02_Hint", kWatch);
  readAndClose(HintCI_Collect[2]);
}

TEST_F(HintsTest, PipsLockPutsAsideTheHintOfPipsPageUntilItIsSolved) {
  State progress = litModule();
  progress.flag_Item01 = true;
  startWithAdverts(progress);
  // Pip's page and its lock share the hint button. While the lock is open on top, the hint is
  // about the lock; once it is solved, the same button gives the hint about Pip's job.
  tapAndWait({"PushButton_UI_Item01ON", "PushButton_CI_Item01_ItemButton"});
  watch(kHintButton, kWatch);
  readAndClose(HintCI_Ans[1]);

  call("PushButton_Ans01_DebugCorrect");
  wait(5s);
  watch(kHintButton, kWatch);
  readAndClose(HintCI_Use[1]);
}

TEST_F(HintsTest, AGiftLeftUnpaidComesWithTheNextHintAndWaitsBeneathIt) {
  State progress = litModule();
  progress.Special_AlianGift = true;
  startWithAdverts(progress);
  tapAndWait({"PushButton_UI_Item03OFF"});
  watch(kHintButton, kWatch);
  // The gift is paid along with the hint the advert was watched for, and its flag is cleared so
  // that it is not paid twice.
  EXPECT_EQ(state().ActivityLimit, 30);
  EXPECT_FALSE(state().Special_AlianGift);

  readAndClose(HintCI_Items[3]);
  // The gift's monitor can be closed only now: readAndClose() has just checked that the hint page
  // left no other button within reach.
  tapAndWait({"PushButton_Close_EMUnitMonitor", "PushButton_Close_ItemsCI"});
  EXPECT_TRUE(canTap("PushButton_MapMove_Left"));
}

TEST_F(HintsTest, WithAdvertsOffAHintOpensSilentlyAfterAMoment) {
  startWith(litModule());
  tapAndWait({"PushButton_UI_CollectON"});
  takeEvents();
  // Nothing can be tapped while the page is on its way. It is still absent at 299 + 500 = 799 ms
  // and is there at 800.
  tapAndWait({"PushButton_CI_Collect05_Hint"}, 299ms);
  EXPECT_THAT(buttons(), IsEmpty());
  wait(500ms);
  EXPECT_THAT(openPages(), IsEmpty());
  EXPECT_FALSE(visible(kPrompt));
  wait(1ms);
  EXPECT_THAT(happened(EventKind::Sound), IsEmpty());
  readAndClose(HintCI_Collect[5]);

  // Asking again brings the same hint, not the answer.
  tapAndWait({"PushButton_CI_Collect05_Hint"});
  readAndClose(HintCI_Collect[5]);
}

}  // namespace
}  // namespace perigee
