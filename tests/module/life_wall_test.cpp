#include <map>

#include "core/flag_families.h"
#include "core/rooms.h"
#include "module/life_unit.h"
#include "platform/draw_list.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::ElementsAre;

constexpr std::string_view kLeftBox = "PushButton_map1_4_StockBoxL";
constexpr std::string_view kRightBox = "PushButton_map1_4_StockBoxR";
constexpr std::string_view kRightContent = "PushButton_map1_4_ReciCTG02_Que11";
constexpr std::string_view kClose = "PushButton_Close_CI_Map1_4";

class LifeWall : public GameTest {
 protected:
  /// How often each picture is drawn.
  using Look = std::map<std::string, int>;

  void startHere(State progress) {
    progress.MapNo = MAP_1_4;
    startWith(progress);
  }

  /// Leaves out the bubbles and the lock's glow, which start only once the player has arrived.
  Look lookOf(ElementArray wall) {
    Scene& scene = engine().scene();
    scene.posedRoot();
    DrawList sprites;
    appendSprites(scene.object(wall[0]), LanguagePack{}, sprites);
    Look look;
    for (const Sprite& sprite : sprites) ++look[sprite.picture != nullptr ? sprite.picture->name : "fill"];
    look.erase("life_unit/bubble");
    look.erase("ui/halo_amber");
    return look;
  }

  /// The wall has changed since it was last looked at; its copy matches it, and both come back after a relaunch.
  void expectNewLookToLast(std::string_view stage) {
    SCOPED_TRACE(stage);
    wait(4s);
    const Look look = lookOf(map1_4);
    EXPECT_NE(look, previous_);
    EXPECT_EQ(lookOf(map1_4a), look);
    quitAndResume();
    EXPECT_EQ(lookOf(map1_4), look);
    EXPECT_EQ(lookOf(map1_4a), look);
    previous_ = look;
  }

  void solve(int lock, std::string_view opener) {
    tapAndWait({opener});
    state().*kLockSolvedFlags[lock - 1] = true;
    call(numbered("CorrectAns", lock, "_01"));
    wait(3s);
  }

  /// As if the player had raised it at wall 1 and come back.
  void raisePowerTo(int level) {
    clearAll(state(), kPowerLevelFlags);
    state().*kPowerLevelFlags[level] = true;
    state().Flag0_Power_ON = true;
    state().PU_Level = level;
    call("StartMapDisplay");
  }

  void insert(const MenuGroup& group) {
    for (const Recipe& recipe : group.recipes) state().*recipe.owned = true;
    tapAndWait({"PushButton_map1_4_RecipeCTGSocket", "PushButton_CI_LU_RecipeCTGSockets", kClose});
  }

 private:
  Look previous_;
};

TEST_F(LifeWall, NothingOnItCanBeTappedInTheDark) {
  startHere(State{});
  for (const ReachableButton& button : buttons()) {
    EXPECT_THAT(button.object->handlers, testing::Each(testing::Not(testing::ContainsRegex("ap1_4"))));
  }
  EXPECT_EQ(lookOf(map1_4a), lookOf(map1_4));
}

TEST_F(LifeWall, EveryStageOfProgressLooksTheSameAfterARelaunchAndOnTheCopy) {
  startHere(litModule());
  tapAndWait({"PushButton_Map1_4_Float_MMMonitor_C"});
  expectNewLookToLast("one monitor fitted");
  tapAndWait({"PushButton_Map1_4_Float_MMMonitor_L", "PushButton_Map1_4_Float_MMMonitor_R"});
  expectNewLookToLast("repaired");
  raisePowerTo(0);
  expectNewLookToLast("cover open");
  solve(4, "PushButton_map1_4_Ans04");
  expectNewLookToLast("running");
  raisePowerTo(1);
  expectNewLookToLast("level 1");
  solve(7, kRightBox);
  expectNewLookToLast("right box unlocked");
  insert(kSnacks);
  expectNewLookToLast("first cartridges");

  for (const auto& [level, lock, group] : {std::tuple{2, 12, &kDinners}, std::tuple{3, 13, &kTreats}}) {
    SCOPED_TRACE(level);
    raisePowerTo(level);
    expectNewLookToLast("group locked");
    insert(*group);
    expectNewLookToLast("cartridges in before the lock");
    tapAndWait({"PushButton_Map1_4_MealCubeMaker"});
    solve(lock, numbered("PushButton_CI_LU_MM_Ans", lock));
    tapAndWait({kClose});
    expectNewLookToLast("group open");
  }
  raisePowerTo(4);
  expectNewLookToLast("full power");
}

TEST_F(LifeWall, TheFirstMoveAfterARelaunchSlidesOntoTheUnitAsItWasLeft) {
  startHere(poweredModule(4));
  const Look left = lookOf(map1_4);
  startWith(poweredModule(4));
  EXPECT_EQ(lookOf(map1_4a), left);
}

TEST_F(LifeWall, TheTankShowsItsClueAsSoonAsThereIsLight) {
  startHere(litModule());
  tapAndWait({"PushButton_Map1_4_Que10_HyperAlgaeTank"});
  EXPECT_TRUE(visible(CI_map1_4[35]));
  ASSERT_EQ(buttons().size(), 1U);
  tapAndWait({kClose});
  EXPECT_FALSE(canTap(kLeftBox) || canTap(kRightBox) || canTap("PushButton_Map1_4_MealCubeMaker"));
}

TEST_F(LifeWall, TheLeftBoxHoldsAPaperThatIsFoldedEveryTime) {
  startHere(poweredModule(1));
  const Look shut = lookOf(map1_4);
  for (int round = 0; round < 2; ++round) {
    takeEvents();
    const Milliseconds start = engine().now();
    tap(kLeftBox);
    wait(1500ms);
    EXPECT_THAT(timeline(EventKind::Sound, start),
                ElementsAre("0 SE_UI[0]", "300 SE_UI[13]", "600 SE_BG[4]", "1500 SE_UI[6]"));
    EXPECT_EQ(lookOf(map1_4a), lookOf(map1_4));

    tapAndWait({"PushButton_map1_4_Que06"});
    EXPECT_FALSE(visible(CI_map1_4[68]));
    tapAndWait({"PushButton_CI_Que06_PaperOpen"});
    EXPECT_TRUE(visible(CI_map1_4[68]));
    tapAndWait({kClose}, 2s);
    EXPECT_EQ(lookOf(map1_4), shut);
  }
}

TEST_F(LifeWall, TheRightBoxAsksForItsCodeThenGivesACartridgeThenTheFilms) {
  startHere(poweredModule(1));
  tapAndWait({kRightBox}, 2s);
  EXPECT_TRUE(shown(ElementArray{"CI_Ans07"}[1]) && state().Hint_Ans07);
  EXPECT_FALSE(visible(map1_4[85]));

  startHere(poweredModule(2));
  tapAndWait({kRightBox}, 2s);
  EXPECT_TRUE(visible(map1_4[88]) && !visible(map1_4[89]));
  tapAndWait({kRightContent});
  EXPECT_TRUE(state().Flag_RecipeCTG02_Get && visible(CI_Collect[0]));
  EXPECT_EQ(lookOf(map1_4a), lookOf(map1_4));

  tapAndWait({"PushButton_Close_CollectCI", kRightBox}, 2s);
  EXPECT_TRUE(visible(map1_4[89]) && !visible(map1_4[88]));
  tapAndWait({kRightContent});
  EXPECT_TRUE(visible(kFilmsPage));
}

}  // namespace
}  // namespace perigee
