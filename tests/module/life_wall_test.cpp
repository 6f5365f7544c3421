/*
 * Plays through wall 4 of the module by tapping named buttons, then checks what can be tapped,
 * seen and heard. A test starts from a prepared State (dark, lit or powered to some level) and
 * lets the engine's clock run between taps, because boxes and pages take time to open and shut.
 * Looks of the wall are compared with earlier looks and with a copy of the wall. The fixture's
 * helpers cover the steps that recur: solving a lock, raising the power and inserting a group of
 * cartridges.
 */
#include "core/flag_families.h"
#include "module/life_unit.h"
#include "support/dials.h"
#include "support/progress.h"
#include "support/wall_test.h"

namespace perigee {
namespace {

using testing::ElementsAre;

constexpr std::string_view kLeftBox = "PushButton_map1_4_StockBoxL";
constexpr std::string_view kRightBox = "PushButton_map1_4_StockBoxR";
constexpr std::string_view kRightContent = "PushButton_map1_4_ReciCTG02_Que11";
constexpr std::string_view kClose = "PushButton_Close_CI_Map1_4";

class LifeWall : public WallTest {
 protected:
  LifeWall() : WallTest(4) {}

  void solve(int lock, std::string_view opener) {
    tapAndWait({opener});
    solveLock(*this, lock);
  }

  /// As if the player had raised it at wall 1 and come back.
  void raisePowerTo(int level) {
    // The level flags are one family of which a single one may be set, so the old one is cleared
    // first. The flags are indexed by the level itself, from 0.
    clearAll(state(), kPowerLevelFlags);
    state().*kPowerLevelFlags[level] = true;
    state().Flag0_Power_ON = true;
    state().PU_Level = level;
    // The state was written directly, without a tap, so the display has to be started again to
    // take it up.
    call("StartMapDisplay");
  }

  // Marks the cartridges as owned without fetching them, then inserts them with one press. The
  // page is closed at the end so that the caller sees the bare wall again.
  void insert(const MenuGroup& group) {
    for (const Recipe& recipe : group.recipes) state().*recipe.owned = true;
    tapAndWait({"PushButton_map1_4_RecipeCTGSocket", "PushButton_CI_LU_RecipeCTGSockets", kClose});
  }
};

TEST_F(LifeWall, NothingOnItCanBeTappedInTheDark) {
  startHere(State{});
  for (const ReachableButton& button : buttons()) {
    // Leaving off the first letter lets the pattern match both spellings in use, "map1_4" and
    // "Map1_4".
    EXPECT_THAT(button.object->handlers, testing::Each(testing::Not(testing::ContainsRegex("ap1_4"))));
  }
  EXPECT_EQ(copyLook(), wallLook());
}

// The stages build on one another in a single run, so their order matters: a step moved elsewhere
// would start from the wrong progress.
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
    // The cartridges go in before the lock is solved, which gives that half-finished stage a look
    // of its own to check.
    insert(*group);
    expectNewLookToLast("cartridges in before the lock");
    tapAndWait({"PushButton_Map1_4_MealCubeMaker"});
    // The opener's name is built from the lock's number: lock 12 gives
    // "PushButton_CI_LU_MM_Ans12".
    solve(lock, numbered("PushButton_CI_LU_MM_Ans", lock));
    tapAndWait({kClose});
    expectNewLookToLast("group open");
  }
  raisePowerTo(4);
  expectNewLookToLast("full power");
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
  const Look shut = wallLook();
  // The second round would fail if the first had left the paper unfolded or the box open.
  for (int round = 0; round < 2; ++round) {
    // Drops the events of the previous round, so that the timeline below holds this round's sounds
    // alone.
    takeEvents();
    const Milliseconds start = engine().now();
    tap(kLeftBox);
    wait(1500ms);
    EXPECT_THAT(timeline(EventKind::Sound, start),
                ElementsAre("0 SE_UI[0]", "300 SE_UI[13]", "600 SE_BG[4]", "1500 SE_UI[6]"));
    EXPECT_EQ(copyLook(), wallLook());

    tapAndWait({"PushButton_map1_4_Que06"});
    EXPECT_FALSE(visible(CI_map1_4[68]));
    tapAndWait({"PushButton_CI_Que06_PaperOpen"});
    EXPECT_TRUE(visible(CI_map1_4[68]));
    tapAndWait({kClose}, 2s);
    EXPECT_EQ(wallLook(), shut);
  }
}

TEST_F(LifeWall, ABoxLeftOpenIsStillOpenOnReturn) {
  startHere(poweredModule(1));
  tapAndWait({kLeftBox}, 2s);
  // Goes to the neighbouring wall and back, which is what makes this wall show itself anew.
  tapAndWait({"PushButton_MapMove_Left", "PushButton_MapMove_Right"}, 2s);
  EXPECT_TRUE(state().Flag_LU_StockBoxL_Open && canTap("PushButton_map1_4_Que06"));
}

TEST_F(LifeWall, ABoxWearsItsGripOnlyWhileATapOpensIt) {
  const auto grips = [&] {
    // The left box comes first in the pair, the right box second.
    return std::pair{lookOf(map1_4[71]).contains("module/grip"), lookOf(map1_4[81]).contains("module/grip")};
  };
  startHere(litModule());
  EXPECT_EQ(grips(), std::pair(false, false)) << "unpowered";
  startHere(poweredModule(1));
  EXPECT_EQ(grips(), std::pair(true, false)) << "the right box locked";
  startHere(poweredModule(2));
  EXPECT_EQ(grips(), std::pair(true, true)) << "both unlocked";
  tapAndWait({kRightBox}, 2s);
  EXPECT_EQ(grips(), std::pair(true, false)) << "the right box open";
  // The right box shuts when the player leaves, unlike the left one, so its grip has to come back.
  tapAndWait({"PushButton_MapMove_Left", "PushButton_MapMove_Right"}, 3s);
  EXPECT_EQ(grips(), std::pair(true, true)) << "shut again on return";
}

TEST_F(LifeWall, TheRightBoxAsksForItsCodeThenGivesACartridgeThenTheFilms) {
  startHere(poweredModule(1));
  tapAndWait({kRightBox}, 2s);
  EXPECT_TRUE(shown(ElementArray{"CI_Ans07"}[1]) && state().Hint_Ans07);
  EXPECT_FALSE(visible(map1_4[85]));

  const auto filmsInSight = [&] { return lookOf(map1_4[85]).contains("emblems/lock11"); };
  // At this level lock 7 is already solved, so the same tap opens the box instead of asking for
  // the code.
  startHere(poweredModule(2));
  tapAndWait({kRightBox}, 2s);
  EXPECT_TRUE(visible(map1_4[88]) && !visible(map1_4[89]));
  EXPECT_TRUE(filmsInSight()) << "beside the cartridge from the first look";
  tapAndWait({kRightContent});
  EXPECT_TRUE(state().Flag_RecipeCTG02_Get && visible(CI_Collect[0]));
  EXPECT_EQ(copyLook(), wallLook());
  EXPECT_TRUE(filmsInSight()) << "still there as the box shuts";

  // The box has shut after giving its cartridge and must be tapped again; the same content button
  // then leads to the films.
  tapAndWait({"PushButton_Close_CollectCI", kRightBox}, 2s);
  EXPECT_TRUE(visible(map1_4[89]) && !visible(map1_4[88]));
  tapAndWait({kRightContent});
  EXPECT_TRUE(visible(kFilmsPage));
}

}  // namespace
}  // namespace perigee
