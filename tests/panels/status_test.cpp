/*
 * Plays the game through its buttons and checks which elements of CI_Cha_Module are on screen
 * after the panel opens. A test prepares a State, passes it to startWith, taps kOpen and compares
 * ranges of element numbers through visibleAmong. Where pages may lie on one another, being shown
 * is not enough, so textsOnTopPage reads the draw list instead.
 */
#include <limits>

#include "core/flag_families.h"
#include "core/rooms.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kOpen = "PushButton_UI_Cha_InModule";
constexpr std::string_view kClose = "PushButton_Close_Cha_inModule";

class Status : public GameTest {
 protected:
  // Both ends count, and the result is ascending and free of duplicates, so a matcher can name the
  // exact elements.
  std::vector<int> visibleAmong(int first, int last) {
    std::vector<int> found;
    for (int element = first; element <= last; ++element) {
      if (visible(CI_Cha_Module[element])) found.push_back(element);
    }
    return found;
  }

  /// The texts drawn over the topmost page's paper, which has to hide all that lies under it.
  int textsOnTopPage() {
    int texts = 0;
    for (const Sprite& sprite : engine().drawList()) {
      if (sprite.text) ++texts;
      // An opaque bubble hides what was drawn before it, so counting starts again. One still
      // fading, with opacity below 1, resets nothing, and the texts under it keep counting.
      if (sprite.picture != nullptr && sprite.picture->name == "ui/bubble" && sprite.opacity == 1) texts = 0;
    }
    return texts;
  }
};

TEST_F(Status, ShowsTheStaminaAndThePowerOfTheMoment) {
  const int powerPictures[] = {51, 51, 51, 52, 53};
  for (int n = 0; n <= 4; ++n) {
    SCOPED_TRACE(n);
    startWith(poweredModule(n));
    tapAndWait({kOpen, kClose});
    // Written after a first opening and closing, so the checks see what the second opening makes
    // of it.
    state().Life_Stamina = n;
    tap(kOpen);
    // Size and upper limit together fix the set: for 2 it must be 11 and 12.
    EXPECT_THAT(visibleAmong(11, 14), testing::AllOf(testing::SizeIs(n), testing::Each(testing::Le(10 + n))));
    EXPECT_THAT(visibleAmong(36, 40), ElementsAre(36 + n));
    EXPECT_THAT(visibleAmong(51, 53), ElementsAre(powerPictures[n]));
  }
}

TEST_F(Status, OpensBeforeThePowerIsOnAndWithAnImpossibleStamina) {
  State progress = litModule();
  progress.Life_Stamina = std::numeric_limits<int>::max();
  startWith(progress);
  tap(kOpen);
  EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_UI[2]"));
  // No element from 36 to 40 fits so large a stamina, which leaves these two.
  EXPECT_THAT(visibleAmong(36, 53), ElementsAre(50, 51));
}

TEST_F(Status, HasARowForEachInstalledCare) {
  State progress = poweredModule(2);
  progress.Flag1_CleanFunction = progress.Flag1_RelaxFunction = true;
  progress.Flag_Body_Clean = progress.Flag_Body_Refresh = true;
  startWith(progress);
  tap(kOpen);
  EXPECT_THAT(visibleAmong(15, 20), ElementsAre(15, 20));
  EXPECT_THAT(visibleAmong(41, 49), ElementsAre(41, 43, 47, 48));
  // The empty place of the missing care answers a tap with the page that its gauge will have.
  tapAndWait({"PushButton_CI_Cha_RefreshInfo01"});
  EXPECT_FALSE(visible(CI_Cha_Module[3]));
  EXPECT_TRUE(visible(CI_Cha_Module[8]));
}

TEST_F(Status, EachGaugeTurnsSilentlyToItsOwnPage) {
  State progress = poweredModule(3);
  for (const Flag function : kCareFunctionFlags) progress.*function = true;
  startWith(progress);
  tapAndWait({kOpen});
  takeEvents();
  // Puts up one of the pages from 21 to 33, so the first turn has such a page to remove as well.
  game().show(CI_Cha_Module[25]);
  const std::pair<std::string, int> pages[] = {
      {"Mental", 33}, {"Stamina", 6}, {"Clean", 7}, {"Refresh", 8}, {"Relax", 9}};
  for (const auto& [topic, page] : pages) {
    tapAndWait({"PushButton_CI_Cha_" + topic + "Info01"}, 99ms);
    EXPECT_FALSE(visible(CI_Cha_Module[5]));
    // Completes 100 ms since the tap, when the page must be there.
    wait(1ms);
    EXPECT_TRUE(visible(CI_Cha_Module[page])) << topic;
    EXPECT_EQ(visibleAmong(6, 9).size() + visibleAmong(21, 33).size(), 1) << topic;
  }
  EXPECT_THAT(happened(EventKind::Sound), IsEmpty());
}

TEST_F(Status, PagesAreNeverSeenPiledUp) {
  constexpr int kTitleAndWords = 2;
  startWith(poweredModule(1));
  tapAndWait({kOpen});
  // The second tap comes before the first page does, so two page turns are under way together.
  tapAndWait({"PushButton_CI_Cha_StaminaInfo01", "PushButton_CI_Cha_MentalInfo01"}, 50ms);
  wait(60ms);
  EXPECT_EQ(textsOnTopPage(), kTitleAndWords);

  // Closed before its page came: the page stays behind, unseen, and a meal then covers it.
  tapAndWait({"PushButton_CI_Cha_MentalInfo01", kClose}, 60ms);
  tap(kOpen);
  EXPECT_THAT(visibleAmong(21, 33), IsEmpty());
  game().show(CI_Cha_Module[5], CI_Cha_Module[21]);
  wait(1s);
  EXPECT_EQ(textsOnTopPage(), kTitleAndWords + 1);
}

TEST_F(Status, ItsButtonIsNotOfferedOutside) {
  State progress = poweredModule(1);
  progress.MapNo = MAP_1_H1;
  startWith(progress);
  EXPECT_TRUE(canTap(kOpen));
  tapAndWait({"PushButton_Map1_H_GoEVA01", "PushButton_Map1_H_GoEVA_Yes01"}, 12s);
  EXPECT_FALSE(canTap(kOpen));
  tapAndWait({"PushButton_CI_EVA_EMUnitMonitor", "PushButton_CI_EMUnit_BackModule"}, 15s);
  EXPECT_TRUE(canTap(kOpen));
}

}  // namespace
}  // namespace perigee
