/*
 * Follows a meal from the choice on the maker's page through the making and the cube on the tray
 * to the eating, and checks the cartridge sockets that supply the menus. make() runs the first
 * part and leaves a cube waiting; tapping kTake eats it and raises Life_Stamina. Sounds are
 * checked with their times in milliseconds, since they mark when a step takes place. Several tests
 * write the state directly to reach a case quickly.
 */
#include <climits>

#include "core/flag_families.h"
#include "module/life_unit.h"
#include "support/progress.h"
#include "support/wall_test.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr std::string_view kMaker = "PushButton_Map1_4_MealCubeMaker";
constexpr std::string_view kStart = "PushButton_CI_LU_MM_StartMaking";
constexpr std::string_view kTake = "PushButton_map1_4_MealCubeGet";
constexpr std::string_view kSockets = "PushButton_map1_4_RecipeCTGSocket";
constexpr std::string_view kInsert = "PushButton_CI_LU_RecipeCTGSockets";
constexpr std::string_view kClose = "PushButton_Close_CI_Map1_4";

std::string menuButton(int meal) {
  // Rounds up to groups of four: meal 4 gives (4 + 3) / 4 = 1 and meal 5 gives 8 / 4 = 2, hence
  // "PushButton_CI_LU_MM_Menu2_05".
  return numbered("PushButton_CI_LU_MM_Menu" + std::to_string((meal + 3) / 4) + '_', meal);
}

class Meals : public WallTest {
 protected:
  Meals() : WallTest(4) {}

  void startAt(int level) { startHere(poweredModule(level)); }

  // Expects the wall with no page open. The making ends at 3800 ms, so after 4 s the cube can be
  // taken.
  void make(int meal) {
    tapAndWait({kMaker, menuButton(meal), kStart});
    wait(4s);
  }
};

TEST_F(Meals, EachGroupOfMenusWaitsForItsLevelAndItsLock) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    startAt(level);
    tapAndWait({kMaker});
    for (int meal = 1; meal <= kMealCount; ++meal) {
      // Levels 1 to 4 offer 4, 4, 8 and 12 meals. Level 2 adds none because its group still waits
      // for lock 12, as level 3's does for lock 13.
      EXPECT_EQ(canTap(menuButton(meal)), meal <= 4 * std::max(level - 1, 1)) << meal;
    }
    EXPECT_EQ(canTap("PushButton_CI_LU_MM_Ans12"), level == 2);
    EXPECT_EQ(canTap("PushButton_CI_LU_MM_Ans13"), level == 3);
    EXPECT_FALSE(canTap(kStart));
  }
}

TEST_F(Meals, TheLastOrderIsMadeWhileTheRoomWaits) {
  startAt(1);
  // The second choice replaces the first, so meal 3 is the one made.
  tapAndWait({kMaker, menuButton(1), menuButton(3)});
  EXPECT_FALSE(visible(CI_map1_4[21]));
  EXPECT_TRUE(visible(CI_map1_4[23]));

  takeEvents();
  const Milliseconds start = engine().now();
  tap(kStart);
  // One millisecond before the end nothing can be tapped; the next one gives the room back.
  wait(3799ms);
  EXPECT_TRUE(buttons().empty());
  wait(1ms);
  EXPECT_THAT(timeline(EventKind::Sound, start),
              ElementsAre("0 SE_UI[0]", "200 SE_UI[3]", "1200 SE_UI[2]", "2500 SE_UI[2]", "3800 SE_UI[6]"));
  EXPECT_TRUE(canTap(kTake));
  EXPECT_TRUE(visible(kModuleArrows));
  EXPECT_FALSE(visible(mealCube(1)));
  EXPECT_TRUE(visible(mealCube(3)));

  // Cube 3 is still on the tray, and the new cube must take its place.
  make(2);
  EXPECT_TRUE(visible(map1_4a[102]));
  EXPECT_FALSE(visible(map1_4a[103]));
}

TEST_F(Meals, EatingFillsTheBarsOneByOneAndNeverPastFour) {
  const struct {
    int meal;
    int before;
    int after;
    std::vector<std::string> cues;
  } cases[] = {
      {4, 0, 1, {"1200 SE_UI[8]"}},
      {5, 2, 4, {"1200 SE_UI[8]", "1700 SE_UI[8]"}},
      {8, 3, 4, {"1200 SE_UI[8]", "1700 SE_UI[5]", "1700 SE_UI[9]"}},
      {9, 1, 4, {"1200 SE_UI[8]", "1700 SE_UI[8]", "2200 SE_UI[8]"}},
      {11, 0, 3, {"1200 SE_UI[8]", "1700 SE_UI[8]", "2200 SE_UI[8]"}},
      {12, 0, 4, {"1200 SE_UI[8]", "1700 SE_UI[8]", "2200 SE_UI[8]", "2700 SE_UI[8]"}},
      {1, 4, 4, {"1200 SE_UI[5]", "1200 SE_UI[9]"}},
      {12, INT_MAX, INT_MAX, {"1200 SE_UI[5]", "1200 SE_UI[9]"}},
  };
  for (const auto& [meal, before, after, cues] : cases) {
    SCOPED_TRACE(testing::Message() << "meal " << meal << " at " << before);
    startAt(4);
    state().Life_Stamina = before;
    make(meal);
    const std::vector<std::string> sounds = soundsOf(kTake);
    ASSERT_GE(sounds.size(), 2U);
    EXPECT_EQ(sounds[1], "200 SE_BG[23]");
    EXPECT_THAT(std::span(sounds).subspan(2), ElementsAreArray(cues));
    EXPECT_EQ(state().Life_Stamina, after);
    EXPECT_TRUE(visible(CI_Cha_Module[20 + meal]));
    // The test for more than four comes first, so 10 + after is not computed for INT_MAX, where it
    // would overflow.
    EXPECT_TRUE(after > 4 || visible(CI_Cha_Module[10 + after]));
    EXPECT_FALSE(visible(life_wall::kTray) || visible(kPanelBlocker) || anySet(state(), kMealOrderFlags));
  }
}

TEST_F(Meals, TheHeartThatComesAndTheOneThatFindsNoRoomShowOnTheGauge) {
  startAt(4);
  state().Life_Stamina = 3;
  make(5);
  takeEvents();
  const Milliseconds start = engine().now();
  tapAndWait({kTake}, 3s);
  std::vector<std::string> cues;
  // Other clips play as well, so those of the gauge are picked out by name.
  for (const std::string& clip : timeline(EventKind::Clip, start)) {
    if (clip.find("Stamina") != std::string::npos) cues.push_back(clip);
  }
  EXPECT_THAT(cues, ElementsAre("1200 CI_ChaM_Stamina_Gain", "1700 CI_ChaM_Stamina_Full"));
}

TEST_F(Meals, ACubeOnTheTrayKeepsItsMealWhileTheUnitsPagesComeAndGo) {
  startAt(1);
  // Closing the page with a menu chosen but not made drops the order.
  tapAndWait({kMaker, menuButton(2), kClose});
  EXPECT_FALSE(anySet(state(), kMealOrderFlags));

  make(1);
  // A look at the maker, a menu chosen there and never made, and a look at the tank.
  tapAndWait({kMaker, menuButton(3), kClose, "PushButton_Map1_4_Que10_HyperAlgaeTank", kClose});
  const int before = state().Life_Stamina;
  const std::vector<std::string> sounds = soundsOf(kTake);
  ASSERT_GE(sounds.size(), 2U);
  EXPECT_EQ(sounds[1], "200 SE_BG[23]");
  EXPECT_EQ(state().Life_Stamina, before + 1);
  EXPECT_TRUE(visible(CI_Cha_Module[21]));
  EXPECT_FALSE(visible(CI_Cha_Module[23]));

  // With the cube eaten, opening and closing the page must not bring the order back.
  tapAndWait({"PushButton_Close_Cha_inModule", kMaker, kClose});
  EXPECT_FALSE(anySet(state(), kMealOrderFlags));
}

TEST_F(Meals, OnePressInsertsEveryCartridgeAndOnlyOpenGroupsLightUp) {
  startAt(2);
  // Cartridge 02 belongs to a group that is open, while 06 belongs to the one behind lock 12, so
  // both go in but 56 stays dark.
  state().Flag_RecipeCTG02_Get = state().Flag_RecipeCTG06_Get = true;
  tapAndWait({kSockets});
  EXPECT_THAT(soundsOf(kInsert), ElementsAre("0 SE_UI[13]", "0 SE_UI[13]", "0 SE_UI[5]", "1000 SE_UI[6]"));
  EXPECT_TRUE(visible(CI_map1_4[52]));
  EXPECT_TRUE(visible(CI_map1_4[43]));
  EXPECT_FALSE(visible(CI_map1_4[56]));

  state().flag_Ans12 = true;
  // The lock's flag was set directly, so the page is reopened to show it.
  tapAndWait({kClose, kSockets});
  EXPECT_TRUE(visible(CI_map1_4[56]));
  tapAndWait({kClose, kMaker});
  for (int mark = 8; mark <= 13; ++mark) EXPECT_EQ(visible(CI_map1_4[mark]), mark == 8 || mark == 10) << mark;
}

TEST_F(Meals, TheSocketsComplainOnlyOfTheNewestGroupAndChimeWhenFull) {
  startAt(4);
  tapAndWait({kSockets});
  EXPECT_THAT(soundsOf(kInsert), ElementsAre("0 SE_UI[5]"));
  // With the newest group complete the press is silent, although the older groups still have gaps.
  for (const Recipe& recipe : kTreats.recipes) state().*recipe.inserted = true;
  EXPECT_THAT(soundsOf(kInsert), ElementsAre());
  for (const Flag inserted : kRecipeInsertedFlags) state().*inserted = true;
  EXPECT_THAT(soundsOf(kInsert), ElementsAre("0 SE_UI[0]"));
}

}  // namespace
}  // namespace perigee
