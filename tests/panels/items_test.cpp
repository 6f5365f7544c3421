/*
 * Covers the companions' pages and the bar that opens them: a missing companion offers a hint, an
 * owned one waits for its job, and one whose job is done can be given three decorations. Most
 * tests prepare a state, open a page from the bar and check which CI_Items elements are visible
 * and which buttons respond. Several leave and resume the game to show that progress was saved.
 * The rest look at what a companion changes elsewhere, such as the main monitor, the bar's marks
 * and the core module.
 */
#include "panels/items.h"

#include "core/flag_families.h"
#include "core/lock_panel.h"
#include "support/dials.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::ElementsAre;

constexpr std::string_view kClose = "PushButton_Close_ItemsCI";
constexpr std::string_view kHint = "PushButton_ADCheck_Hints";

std::string pageButton(int item, std::string_view suffix) { return numbered("PushButton_CI_Item", item, suffix); }
// Companion 2 and slot 1 give PushButton_CI_Item02_Deco01Button.
std::string pieceButton(int item, int slot) { return pageButton(item, numbered("_Deco", slot, "Button")); }

/// All five are owned and have done their jobs, and every decoration is picked up.
State readyToDecorate() {
  State state = poweredModule(1);
  for (const CompanionFlags& companion : kCompanionFlags) state.*companion.owned = true;
  for (const Flag piece : kPieceFoundFlags) state.*piece = true;
  state.flag_Ans01 = state.flag_Use01 = state.flag_Use02 = state.flag_Use03 = state.flag_Use04 = true;
  return state;
}

class Items : public GameTest {
 protected:
  void open(int item) { tapAndWait({numbered("PushButton_UI_Item", item, "ON")}); }
};

TEST_F(Items, AMissingCompanionsPageOffersItsHintAndCoversTheBar) {
  startWith(State{});
  for (int item = 1; item <= 5; ++item) {
    SCOPED_TRACE(item);
    tapAndWait({numbered("PushButton_UI_Item", item, "OFF")});
    EXPECT_TRUE(visible(CI_Items[item]));
    EXPECT_TRUE(state().*kItemHintFlags[item - 1]);
    EXPECT_TRUE(canTap(kHint));
    // The hint and the close button are the two; a third would mean that the bar can still be
    // tapped through the page.
    EXPECT_EQ(buttons().size(), 2U);
    tapAndWait({kClose});
  }
}

TEST_F(Items, ANewCompanionPopsUpButCannotBeDecoratedBeforeItsJob) {
  startWith(litModule());
  // The flags go first because revealItem() only presents the companion; the decoration is already
  // in hand, so the undone job is what blocks it below.
  state().flag_Item02 = state().flag_Deb_I2Dc1 = true;
  takeEvents();
  revealItem(game(), 2);
  EXPECT_THAT(happened(EventKind::Clip), testing::Contains("Scal_150_100_6f"));
  wait(1s);
  EXPECT_TRUE(visible(UI_Item[12]) && visible(CI_Items[21]) && visible(CI_Items[29]));
  EXPECT_TRUE(state().Hint_Use02);
  EXPECT_TRUE(canTap(kHint));
  EXPECT_FALSE(canTap(pieceButton(2, 1)));

  tapAndWait({kClose});
  state().flag_Use02 = true;
  open(2);
  EXPECT_FALSE(visible(CI_Items[29]) || canTap(kHint));
  EXPECT_TRUE(canTap(pieceButton(2, 1)));
  // The job is done, but this second piece has not been found.
  EXPECT_FALSE(canTap(pieceButton(2, 2)));
}

TEST_F(Items, PipsPictureOpensItsLockAndItsCoverStaysUntilAPieceIsFound) {
  State progress;
  progress.flag_Item01 = true;
  startWith(progress);
  open(1);
  EXPECT_TRUE(visible(CI_Items[86]) && visible(CI_Items[85]) && state().Hint_Use01);
  tapAndWait({pageButton(1, "_ItemButton")});
  EXPECT_TRUE(visible(lockPanel(1)[1]) && state().Hint_Ans01 && state().Flag_Ans01Open);
  // Opening the lock hands the hint over from Pip's job to the lock: Hint_Use01 goes off as
  // Hint_Ans01 comes on.
  EXPECT_FALSE(state().Hint_Use01 || visible(CI_Items[12]));
  tapAndWait({"PushButton_Close_AnsCI", kClose});

  state().flag_Ans01 = state().flag_Use01 = true;
  open(1);
  EXPECT_FALSE(visible(CI_Items[86]) || visible(CI_Items[85]) || state().Hint_Use01);
  EXPECT_TRUE(visible(CI_Items[19]));
  tapAndWait({kClose});
  // Any one piece will do, here the second: the cover goes although the first is still missing.
  state().flag_Deb_I1Dc2 = true;
  open(1);
  EXPECT_FALSE(visible(CI_Items[19]));
}

TEST_F(Items, PipGoesFromTheWindowThroughItsLockIntoTheMainMonitor) {
  State progress = litModule();
  // The power unit is repaired beforehand, so that using Pip is the one step left before the power
  // comes on.
  progress.Flag_PowerUnit_Ready = true;
  for (const Flag part : kPowerUnitFixFlags) progress.*part = true;
  startWith(progress);
  tapAndWait({"PushButton_MapMove_Down", "PushButton_Map1_W_Item01_Get", pageButton(1, "_ItemButton")}, 2s);
  solveLock(*this, 1);
  EXPECT_TRUE(visible(CI_Items[12]));
  tapAndWait({kClose, "PushButton_MapMove_Up", "PushButton_Map1_1_Use01"}, 10s);
  EXPECT_TRUE(state().flag_Use01 && state().Flag0_Power_ON);
}

TEST_F(Items, ThePictureSwitchesAtEachTapAndResetsOnOpening) {
  startWith(readyToDecorate());
  open(4);
  // An odd number of taps, so the page is closed on the second picture; after an even number,
  // reopening would show the first one without any reset.
  for (const bool second : {true, false, true}) {
    tapAndWait({pageButton(4, "_ItemButton")});
    EXPECT_EQ(visible(CI_Items[42]), second);
    EXPECT_NE(visible(CI_Items[41]), second);
  }
  tapAndWait({kClose});
  open(4);
  EXPECT_TRUE(visible(CI_Items[41]));
  EXPECT_FALSE(visible(CI_Items[42]) || state().flag_Item04_OnOff);
}

TEST_F(Items, ThreeDecorationsCompleteEachCompanionForGood) {
  startWith(readyToDecorate());
  for (int item = 1; item <= 5; ++item) {
    SCOPED_TRACE(item);
    const CompanionFlags& flags = kCompanionFlags[item - 1];
    // Each companion has a block of five elements starting at 55 + 5 * item: companion 1 has its
    // fanfare at 60 and its complete picture at 61, companion 5 at 80 and 81.
    const Element fanfare = CI_Items[55 + 5 * item];
    const Element completePicture = CI_Items[56 + 5 * item];
    open(item);
    tapAndWait({pieceButton(item, 1), kClose});
    // For companion 3 the button of slot 1 sets the third decoration flag; for the others it sets
    // the first.
    EXPECT_TRUE(saved().*flags.decorations[item == 3 ? 2 : 0]);
    resume();
    open(item);
    EXPECT_TRUE(visible(CI_Items[10 * item + 4]));
    EXPECT_FALSE(canTap(pieceButton(item, 1)));
    tapAndWait({pieceButton(item, 2)});
    EXPECT_FALSE(state().*flags.complete);

    takeEvents();
    // The fanfare lasts 2500 ms: it is still up at 2499 and gives way to the complete picture one
    // millisecond later.
    tapAndWait({pieceButton(item, 3)}, 2499ms);
    EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_UI[6]", "SE_UI[10]"));
    EXPECT_TRUE(visible(fanfare));
    wait(1ms);
    EXPECT_FALSE(visible(fanfare));
    EXPECT_TRUE(visible(completePicture));

    tapAndWait({kClose});
    // The complete picture has to come back from the saved game, and the plain one, such as 21 for
    // companion 2, must stay away.
    resume();
    open(item);
    EXPECT_TRUE(visible(completePicture));
    EXPECT_FALSE(visible(CI_Items[10 * item + 1]));
    tapAndWait({kClose});
  }
}

TEST_F(Items, TheBarMarksEachCompanionWithADecorationStillToPutOn) {
  const auto marked = [&](int item) {
    const std::string plus = "decorationToFit" + std::to_string(item);
    return visible(Element{plus});
  };
  State progress = readyToDecorate();
  // Two different reasons for no mark: companion 5 has pieces but is not owned, and companion 2 is
  // owned but has no pieces.
  progress.flag_Item05 = false;
  progress.flag_Deb_I2Dc1 = progress.flag_Deb_I2Dc2 = progress.flag_Deb_I2Dc3 = false;
  startWith(progress);
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(2)) << "nothing found for it yet";
  EXPECT_FALSE(marked(5)) << "not in the bar yet";

  open(1);
  tapAndWait({pieceButton(1, 1), pieceButton(1, 2)});
  EXPECT_TRUE(marked(1)) << "one is still loose";
  // Waits out the fanfare of the third decoration. Companion 3 has to keep its mark, since only
  // the first one is finished.
  tapAndWait({pieceButton(1, 3), kClose}, 2500ms);
  EXPECT_FALSE(marked(1));
  EXPECT_TRUE(marked(3));
  resume();
  EXPECT_FALSE(marked(1));
  EXPECT_TRUE(marked(3));
}

TEST_F(Items, CocosDecorationsAppearOnTheCoreModuleOnlyWhileItIsInView) {
  startWith(readyToDecorate());
  open(5);
  tapAndWait({pieceButton(5, 1)});
  // The piece is fitted, but the core module is out of view, so nothing is drawn there.
  EXPECT_FALSE(shown(map2_8[15]));
  // Set by hand in place of a walk to the core module; the next decoration fitted then shows up
  // there.
  state().inMap2_8 = true;
  tapAndWait({pieceButton(5, 2)});
  EXPECT_TRUE(shown(map2_8[17]) && shown(map2_8[18]));
  EXPECT_FALSE(shown(map2_8[13]));
  takeEvents();
  tapAndWait({pieceButton(5, 3)});
  // Exactly six clips with this prefix must start; a seventh would fail as well.
  EXPECT_THAT(happened(EventKind::Clip), testing::Contains(testing::StartsWith("Map2_8_Item05_")).Times(6));
}

TEST_F(Items, EachCompanionRemarksOnItsOwnPartOfTheAstronautsCondition) {
  State progress = readyToDecorate();
  for (const CompanionFlags& companion : kCompanionFlags) progress.*companion.complete = true;
  startWith(progress);
  for (int item = 1; item <= 5; ++item) {
    open(item);
    for (int well = 1; well <= 5; ++well) {
      // All five conditions are written on each pass, so that exactly one is good at a time;
      // stamina counts as good at 3 and not at 2.
      state().Life_Stamina = well == 1 ? 3 : 2;
      state().Flag_Body_Clean = well == 2;
      state().Flag_Body_Refresh = well == 3;
      state().Flag_Body_Relax = well == 4;
      state().Flag_Condition_OK = well == 5;
      tapAndWait({pageButton(item, "_Cha_Comment")});
      // The two remarks exclude each other. Companion 1 shows element 63 when stamina is the good
      // one and 62 in the other four cases.
      EXPECT_EQ(visible(CI_Items[57 + 5 * item]), well != item) << item << ' ' << well;
      EXPECT_EQ(visible(CI_Items[58 + 5 * item]), well == item) << item << ' ' << well;
    }
    tapAndWait({kClose});
  }
}

}  // namespace
}  // namespace perigee
