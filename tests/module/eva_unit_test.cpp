/*
 * Tests wall 2 with the monitor of the EVA unit: its diagram, its task line, its radar and its
 * clues, and also the arm switches and the lock covers on the wall. Tests mostly take a State from
 * atEvaUnit, adjust a few flags, load it with startWith and open the monitor. When they change
 * state() while the monitor is open, they call reopenMonitor before looking again. diagram and
 * markedIn turn what is drawn into short values that can be compared.
 */
#include <cmath>

#include "core/flag_families.h"
#include "core/lock_panel.h"
#include "support/dials.h"
#include "support/progress.h"
#include "support/wall_test.h"

namespace perigee {
namespace {

using testing::ElementsAre;

constexpr std::string_view kOpenMonitor = "PushButton_Map1_2_EVAMonitor";
constexpr std::string_view kCloseMonitor = "PushButton_Close_CI_Map1_2";
constexpr std::string_view kLeftSwitch = "PushButton_map1_2_LArm_ChangAuto";
constexpr std::string_view kRightSwitch = "PushButton_map1_2_RArm_ChangAuto";
constexpr auto kArmPartFlags = flagRun<6>(&State::Flag_ArmL1_Attach);

void setAll(State& state, Flags flags) {
  for (const Flag flag : flags) state.*flag = true;
}

// Sets the six parts and also the flags that sum them up, together with the core module and the
// release of the arms, so that no part of the State contradicts another. The switches to automatic
// are left alone.
void attachArms(State& state) {
  setAll(state, kArmPartFlags);
  state.Flag1_CoreM_Attach = state.Flag1_EVA_Arms_Start = true;
  state.Flag1_ArmL_AllAttach = state.Flag1_ArmR_AllAttach = true;
}

/// At wall 2, with the antenna, the radar and the arms as far as a player has them on reaching that level.
State atEvaUnit(int level) {
  State state = poweredModule(level);
  state.MapNo = 2;
  // Lock 2 counts as solved at every level; the relaunch test clears it again to begin earlier.
  state.flag_Ans02 = true;
  // The chain writes the same value to all three flags, so levels 0 and 1 get false. A test at
  // level 1 that needs the antenna or the reflector has to set it by itself.
  state.Flag1_TopArm_ON = state.Flag1_Reflector01_Attach = state.Flag1_EVAU_Rader_ON = level >= 2;
  state.Flag1_UnderJoint_ON = level >= 2;
  if (level >= 3) attachArms(state);
  return state;
}

class EvaUnit : public WallTest {
 protected:
  EvaUnit() : WallTest(2) {}

  /// One sign for each slot of the open monitor: '#' fitted, '?' missing, '.' not drawn.
  std::string diagram() {
    std::string signs;
    // Slots 4 to 14 give eleven signs, and sign i stands for slot i + 4. The first picture in a
    // slot's look decides its sign, and an empty look is handled before begin is read.
    for (int slot = 4; slot <= 14; ++slot) {
      const Look look = lookOf(CI_map1_2[slot]);
      signs += look.empty() ? '.' : look.begin()->ends_with("_missing") ? '?' : '#';
    }
    return signs;
  }

  /// What the radar marks in an outside area, 1 to 9, going by where the markers are drawn.
  Look markedIn(int area) {
    Look finds;
    engine().scene().object(CI_EVAU_DebriRader[0]).forEach([&](const SceneObject& object) {
      if (object.name != "marker" || !object.visible()) return;
      // Works back from position to area on a grid with cells 300 wide and 360 high, with area 5
      // around the origin. A marker at (300, 360) gives column 2 and row 2, so 2 * 3 + 2 + 1 = 9;
      // one at (-300, 0) gives 4. Rounding allows a marker to sit a little off the middle of its
      // cell.
      const Vec2 at = object.place.origin;
      const int column = 1 + static_cast<int>(std::lround(at.x / 300));
      const int row = 1 + static_cast<int>(std::lround(at.y / 360));
      // The picture is read from the marker's first child, so a marker in the wanted area must
      // have one.
      if (row * 3 + column + 1 == area) finds.merge(lookOf(*object.children.front()));
    });
    return finds;
  }

  void reopenMonitor() { tapAndWait({kCloseMonitor, kOpenMonitor}); }
};

TEST_F(EvaUnit, TheMonitorDrawsEachPartAsFittedOrMissing) {
  struct Case {
    int level;
    std::vector<Flag> attached;
    /// Right wing, left wing, their tips, antenna, joint, core module.
    std::string_view diagram;
  };
  // Signs 0 to 2 are the right wing, 3 to 5 the left, 6 and 7 the tips, 8 the antenna, 9 the joint
  // and 10 the core module. A section reads as fitted when its truss and both paddles are on: the
  // first case lacks a paddle and gives '?', the second has all three on the left and gives '#'.
  const Case cases[] = {
      {0, {&State::Flag_TrussR01_Attach, &State::Flag_PaduleR01_Attach}, "?..?......."},
      {0, {&State::Flag_TrussL01_Attach, &State::Flag_PaduleL01_Attach, &State::Flag_PaduleL02_Attach}, "?..#......."},
      {0, {&State::Flag1_PowLv0_AllAttach}, "#..#......."},
      {1, {&State::Flag1_TopArm_ON}, "#?.#?...?.."},
      {2, {}, "##?##?..##?"},
      {3, {&State::Flag_PaduleL07_Attach}, "######?###?"},
      {3, {&State::Flag1_CoreM_ON}, "######??###"},
      {4, {&State::Flag1_CoreM_ON}, "###########"},
  };
  for (const Case& test : cases) {
    State progress = atEvaUnit(test.level);
    setAll(progress, test.attached);
    startWith(progress);
    tapAndWait({kOpenMonitor});
    EXPECT_EQ(diagram(), test.diagram);
    EXPECT_EQ(text(CI_EVAUnit_Level), std::to_string(test.level));
    for (int tier = 0; tier < 3; ++tier) {
      // A tier's sign needs the matching level and an unfinished tier, so levels 3 and 4 show none
      // of the three.
      EXPECT_EQ(visible(CI_map1_2[15 + tier]), tier == test.level && !(progress.*kPowerTiers[tier].complete));
    }
  }
}

TEST_F(EvaUnit, TheMonitorNamesOneNextTaskAtEveryStage) {
  using S = State;
  // The rows form one continuous playthrough, and their order is part of the test. Moving a row
  // changes which flags the later ones start with.
  struct Stage {
    int level;
    /// On top of the stages before.
    std::vector<Flag> done;
    std::string task;
  };
  // clang-format off
  const Stage stages[] = {
      {0, {}, "solve_locks"},
      {0, {&S::flag_Ans03, &S::flag_Ans04}, "fetch_wing_parts"},
      {0, {&S::Flag1_PowLv0_AllAttach}, "raise_power"},
      {1, {}, "upper_hatch"},
      {1, {&S::flag_Ans05}, "fit_dish"},
      {1, {&S::Flag1_Reflector01_Attach}, "lower_hatch"},
      {1, {&S::flag_Ans08}, "solve_locks"},
      {2, {}, "fetch_core"},
      {2, {&S::Flag1_Deb_CoreM}, "dock_core"},
      {2, {&S::Flag1_CoreM_Attach}, "arms_adrift"},
      {2, {&S::Flag1_EVA_Arms_Start, &S::Flag_ArmL1_Attach}, "arms_adrift"},
      {2, {&S::Flag_ArmR1_Attach}, "solve_locks"},
      {3, {}, "arms_manual"},
      {3, {&S::Flag1_ArmL_Auto, &S::Flag1_ArmR_Auto}, "open_core"},
      {3, {&S::flag_Ans14, &S::flag_Item05}, "coco_decoration"},
      {3, {&S::flag_Deb_I5Dc1, &S::flag_Deb_I5Dc2}, "coco_decoration"},
      {3, {&S::flag_Deb_I5Dc3}, "unlock_cockpit"},
      {4, {}, "fly_home"},
  };
  // clang-format on
  std::vector<Flag> done;
  for (const Stage& stage : stages) {
    // The flags pile up from stage to stage while the State below is built anew for the level, so
    // a row names only what it adds.
    done.insert(done.end(), stage.done.begin(), stage.done.end());
    State progress = atEvaUnit(stage.level);
    setAll(progress, done);
    startWith(progress);
    tapAndWait({kOpenMonitor}, 2s);
    std::vector<std::string> tasks;
    engine().scene().object(CI_map1_2[1]).forEach([&](const SceneObject& object) {
      if (!object.caption || !object.visible()) return;
      const std::string_view key = object.caption->key;
      // Sorts out the fixed labels, and the tier captions just below, so that the task is the one
      // caption left. A new label whose key begins with eva. has to be added here, or it would be
      // counted as a second task.
      const bool isLabel =
          key == "eva.unit" || key == "eva.power_level" || key == "eva.done" || key == "eva.to_do" || key == "eva.clue";
      if (key.starts_with("eva.") && !isLabel && !key.starts_with("eva.tier")) tasks.emplace_back(key);
    });
    EXPECT_THAT(tasks, ElementsAre("eva." + stage.task)) << "level " << stage.level;
    EXPECT_EQ(visible(Element{"evaWingTips"}), stage.level == 3) << stage.task;
  }
}

TEST_F(EvaUnit, TheRadarStartsAtTheFirstLookAfterTheReflectorIsFitted) {
  State progress = atEvaUnit(1);
  // The reflector is fitted, but Flag1_EVAU_Rader_ON is still clear at level 1. That leaves the
  // start of the radar to the first opening of the monitor.
  progress.flag_Ans05 = progress.Flag1_TopArm_ON = progress.Flag1_Reflector01_Attach = true;
  startWith(progress);
  EXPECT_TRUE(visible(map1_2[35]));

  // The radar is not drawn yet at 199 ms. One second later, at 1199 ms, it runs and CI_map1_2[20]
  // is still up; at 1200 ms that element and the sign on the wall, map1_2[35], are gone.
  tapAndWait({kOpenMonitor}, 199ms);
  EXPECT_FALSE(visible(CI_EVAU_DebriRader[0]));
  wait(1s);
  EXPECT_TRUE(state().Flag1_EVAU_Rader_ON);
  EXPECT_TRUE(visible(CI_map1_2[20]));
  EXPECT_THAT(markedIn(1), ElementsAre("cast/deco1_1", "finds/black"));
  EXPECT_THAT(markedIn(7), ElementsAre());
  EXPECT_FALSE(visible(CI_EVAU_DebriRader[1]));
  EXPECT_TRUE(canTap("PushButton_CI_EVAUnit_MM_Que08Disp01"));
  // Lock 5 is solved, so its clue is no longer offered, while the one for lock 8 is.
  EXPECT_FALSE(canTap("PushButton_CI_EVAUnit_MM_Que05Disp01"));
  wait(1ms);
  EXPECT_FALSE(visible(CI_map1_2[20]));
  EXPECT_FALSE(visible(map1_2[35]));
}

TEST_F(EvaUnit, TheRadarMarksEachFindInItsAreaUntilItIsTaken) {
  State progress = atEvaUnit(3);
  progress.flag_Use02_2 = progress.flag_Use03 = progress.flag_Use04 = progress.flag_Item05 = true;
  startWith(progress);
  tapAndWait({kOpenMonitor});
  EXPECT_THAT(markedIn(1), ElementsAre("cast/deco1_1", "finds/all_in_one", "finds/black"));
  EXPECT_THAT(markedIn(2), ElementsAre("finds/recipe10"));
  EXPECT_THAT(markedIn(3), ElementsAre("cast/deco2_1", "finds/recipe04"));
  EXPECT_THAT(markedIn(7), ElementsAre("cast/companion4_asleep", "cast/deco3_1", "finds/recipe06"));
  EXPECT_THAT(markedIn(8), ElementsAre("cast/deco5_1"));
  EXPECT_THAT(markedIn(9), ElementsAre("cast/deco4_1", "finds/core_debris", "finds/recipe08"));

  // Taking finds brings up what comes after them: with its decoration and both cartridges gone,
  // area 1 marks cast/deco1_2 and finds/recipe12. In area 3 two decorations are taken, which
  // leaves the third. Area 9 loses all but its recipe.
  state().Flag_CareCTG_AllInOne_Get = state().Flag_CareCTG_Black_Get = state().flag_Deb_I1Dc1 = true;
  state().Flag_RecipeCTG04_Get = state().flag_Deb_I2Dc1 = state().flag_Deb_I2Dc2 = true;
  state().Flag1_Deb_CoreM = state().flag_Deb_I4Dc1 = state().flag_Deb_I4Dc2 = state().flag_Deb_I4Dc3 = true;
  reopenMonitor();
  EXPECT_THAT(markedIn(1), ElementsAre("cast/deco1_2", "finds/recipe12"));
  EXPECT_THAT(markedIn(3), ElementsAre("cast/deco2_3"));
  EXPECT_THAT(markedIn(9), ElementsAre("finds/recipe08"));
}

TEST_F(EvaUnit, TheRadarMarksDewyAsWaitingForOllyUntilHeHasHelped) {
  constexpr Element kWaitsForOlly{"radarDewyWaitsForOlly"};
  startWith(atEvaUnit(2));
  tapAndWait({kOpenMonitor});
  // This marker is there before and after the help; only the sign for waiting depends on
  // flag_Use03.
  EXPECT_TRUE(visible(CI_EVAU_DebriRader[30]));
  EXPECT_TRUE(visible(kWaitsForOlly));
  state().flag_Use03 = true;
  reopenMonitor();
  EXPECT_TRUE(visible(CI_EVAU_DebriRader[30]));
  EXPECT_FALSE(visible(kWaitsForOlly));
}

TEST_F(EvaUnit, TheMonitorReleasesTheArmPartsAndTheTiersLocksBringMore) {
  State progress = atEvaUnit(2);
  progress.Flag1_CoreM_Attach = true;
  startWith(progress);
  tapAndWait({kOpenMonitor}, 300ms);
  EXPECT_TRUE(state().Flag1_EVA_Arms_Start);
  // The first opening sets the release flag, but the radar marks no part yet. The parts appear
  // when the monitor is opened again.
  EXPECT_EQ(markedIn(8).size(), 0);
  reopenMonitor();
  EXPECT_EQ(markedIn(8).size(), 2);
  EXPECT_TRUE(visible(CI_map1_2[24]));

  // One part is fitted and PowLv2_Flo goes up in the same step. The count still rises from two to
  // three, so the higher value must bring new parts.
  state().PowLv2_Flo = 1;
  state().Flag_ArmR1_Attach = true;
  reopenMonitor();
  EXPECT_EQ(markedIn(8).size(), 3);
  EXPECT_FALSE(visible(CI_EVAU_DebriRader[35]));
  EXPECT_FALSE(visible(CI_map1_2[24]));
}

TEST_F(EvaUnit, AnArmSwitchBlocksInputUntilItsCoverHasShut) {
  startWith(atEvaUnit(3));
  const Milliseconds start = engine().now();
  // Input comes back at 4000 ms, together with the last sound, so at 3999 ms there must be no
  // button at all. Afterwards the arrow works, but the switch cannot be tapped a second time.
  tapAndWait({kLeftSwitch}, 3999ms);
  EXPECT_THAT(buttons(), testing::IsEmpty());
  wait(1ms);
  EXPECT_THAT(timeline(EventKind::Sound, start),
              ElementsAre("0 SE_UI[0]", "2500 SE_BG[4]", "3500 SE_UI[13]", "4000 SE_UI[6]"));
  EXPECT_FALSE(canTap(kLeftSwitch));
  EXPECT_TRUE(canTap("PushButton_MapMove_Left"));
  EXPECT_TRUE(visible(map1_2[38]));

  tapAndWait({kOpenMonitor});
  EXPECT_TRUE(visible(CI_EVAU_DebriRader[38]));
  EXPECT_TRUE(visible(CI_EVAU_DebriRader[41]));
  EXPECT_TRUE(visible(CI_map1_2[28]));
  // One automatic arm is not enough to power the core module.
  EXPECT_FALSE(state().Flag1_CoreM_ON);
}

TEST_F(EvaUnit, BothArmsPowerTheCoreModuleFromLevelThree) {
  for (const int level : {2, 3}) {
    State progress = atEvaUnit(level);
    attachArms(progress);
    // With locks 9 and 10 solved the switches lie open to a tap. Both levels get the same arms,
    // locks and taps, so the level alone decides whether the module comes on and the clue for lock
    // 14 is offered.
    progress.flag_Ans09 = progress.flag_Ans10 = true;
    startWith(progress);
    tapAndWait({kRightSwitch, kLeftSwitch}, 4s);
    tapAndWait({kOpenMonitor}, 200ms);
    EXPECT_EQ(state().Flag1_CoreM_ON, level == 3);
    EXPECT_EQ(canTap("PushButton_CI_EVAUnit_MM_Que14Disp01"), level == 3);
    EXPECT_FALSE(visible(CI_map1_2[28]));
  }
}

TEST_F(EvaUnit, AClueCanBeReadAgainAndAgainUntilItsLockIsSolved) {
  // Each entry holds the lock, a level at which its clue is on offer, and the index of the clue's
  // page in CI_map1_2.
  for (const auto& [lock, level, page] : {std::tuple{5, 1, 23}, {8, 2, 27}, {14, 3, 32}}) {
    SCOPED_TRACE(lock);
    State progress = atEvaUnit(level);
    // Locks count from 1 and the flag table from 0, so lock 14 is entry 13.
    progress.*kLockSolvedFlags[lock - 1] = false;
    progress.Flag1_ArmL_Auto = progress.Flag1_ArmR_Auto = level == 3;
    startWith(progress);
    const std::string open = numbered("PushButton_CI_EVAUnit_MM_Que", lock, "Disp01");
    tapAndWait({kOpenMonitor, open});
    EXPECT_TRUE(lookOf(CI_map1_2[page]).contains(numbered("emblems/lock", lock)));
    // The button that opens the clue returns 400 ms after the clue is hidden: not yet at 399 ms,
    // but one millisecond later.
    tapAndWait({numbered("PushButton_CI_EVAUnit_MM_Que", lock, "Hide01")}, 399ms);
    EXPECT_FALSE(canTap(open));
    wait(1ms);
    tapAndWait({open});
    // The clue is open at this point, and the monitor must come back with it closed.
    reopenMonitor();
    EXPECT_FALSE(visible(CI_map1_2[page]));
    EXPECT_TRUE(canTap(open));

    state().*kLockSolvedFlags[lock - 1] = true;
    reopenMonitor();
    EXPECT_FALSE(canTap(open));
  }
}

TEST_F(EvaUnit, TheWallsMonitorShowsTheEmblemOfEachClueThatItsCloseUpHolds) {
  // The close-up's questions come one at a time: each lock is open before the next one's question.
  constexpr int kLocks[] = {5, 8, 14};
  for (const bool lastSolved : {false, true}) {
    for (int level = 0; level <= 4; ++level) {
      SCOPED_TRACE(testing::Message() << "level " << level << (lastSolved ? ", solved" : ""));
      // The number of clues on the screen: none at level 0, one at level 1, two at level 2, and
      // three at levels 3 and 4.
      const int held = std::min(level, 3);
      State progress = atEvaUnit(level);
      // Without lastSolved, every held clue but the newest is solved: at level 3 that is locks 5
      // and 8. With it all three flags are set, even at level 1, where the screen must still show
      // the emblem of lock 5 alone.
      for (int n = 0; n < 3; ++n) progress.*kLockSolvedFlags[kLocks[n] - 1] = n < held - 1 || lastSolved;
      progress.Flag1_ArmL_Auto = progress.Flag1_ArmR_Auto = level >= 3;
      startWith(progress);
      const Look screen = lookOf(map1_2[5]);
      for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(screen.contains(numbered("emblems/lock", kLocks[n])), n < held) << kLocks[n];
      }
      // One seal for each held clue that is solved: at level 2 that is one, or two with
      // lastSolved. The max keeps level 0 at 0 instead of -1.
      EXPECT_EQ(screen.count("clues/done_seal"), lastSolved ? held : std::max(held - 1, 0));

      tapAndWait({kOpenMonitor}, 1s);
      for (int n = 0; n < 3; ++n) {
        const std::string open = numbered("PushButton_CI_EVAUnit_MM_Que", kLocks[n], "Disp01");
        EXPECT_EQ(canTap(open), n == held - 1 && !lastSolved) << kLocks[n];
      }
    }
  }
}

// A section still to be finished shows over its dashed outline the truss and paddles that are already on.
TEST_F(EvaUnit, ASectionStillToBeFinishedShowsItsFittedPieces) {
  State progress = atEvaUnit(0);
  progress.Flag_TrussR01_Attach = progress.Flag_PaduleR02_Attach = true;
  startWith(progress);
  tapAndWait({kOpenMonitor});
  const ElementArray right{"evaSectionPiecesR1"};
  const ElementArray left{"evaSectionPiecesL1"};
  EXPECT_EQ(diagram(), "?..?.......");
  // Entry 0 is the truss and entries 1 and 2 are the paddles. Only the second paddle is on, so
  // entry 1 stays hidden.
  EXPECT_TRUE(visible(right[0]) && visible(right[2]));
  EXPECT_FALSE(visible(right[1]) || visible(left[0]) || visible(left[1]) || visible(left[2]));
}

// Until its arm outside is whole, an arm's lock shows faintly on its cover and refuses a tap, and the power unit's
// list of locks shows it waiting for the arm. Both signs draw bright only the pieces that are still missing. Below
// the power level of its tier, the cover shows that level instead of the arm.
TEST_F(EvaUnit, AnArmsLockWaitsVisiblyForItsArm) {
  for (int level = 1; level <= 2; ++level) {
    startWith(atEvaUnit(level));
    EXPECT_TRUE(visible(Element{"armLockWaitsL"}));
    EXPECT_EQ(visible(Element{"armLockWaitsForArmL"}), level == 2) << level;
  }

  const auto expectMissingHand = [this](std::string_view pieces) {
    const ElementArray sign{pieces};
    // Entries 1 to 3 stand for arm parts 1 to 3. The State below has the first two, so only the
    // third may be drawn.
    EXPECT_FALSE(visible(sign[1]) || visible(sign[2])) << pieces;
    EXPECT_TRUE(visible(sign[3])) << pieces;
  };
  State progress = atEvaUnit(2);
  // The left arm is whole and its summary flag is set; the right one lacks its third part and has
  // no such flag. Lock 9 is therefore open to a tap while lock 10 has to wait.
  progress.Flag_ArmL1_Attach = progress.Flag_ArmL2_Attach = progress.Flag_ArmL3_Attach = true;
  progress.Flag_ArmR1_Attach = progress.Flag_ArmR2_Attach = true;
  progress.Flag1_ArmL_AllAttach = progress.Flag1_CoreM_Attach = progress.Flag1_EVA_Arms_Start = true;
  startWith(progress);
  EXPECT_TRUE(canTap("PushButton_map1_2_Ans09"));
  EXPECT_FALSE(visible(Element{"armLockWaitsL"}) || canTap("PushButton_map1_2_Ans10"));
  EXPECT_TRUE(visible(Element{"armLockWaitsR"}));
  // The tap goes to the refusing button that the waiting cover has in place of its own, and the
  // panel of lock 10 must stay closed.
  EXPECT_THAT(soundsOf("PushButton_NotYet", 1s), ElementsAre("0 SE_UI[5]"));
  EXPECT_FALSE(visible(lockPanel(10)[0]));
  expectMissingHand("armSignR");

  // Runs the handler by name, with no need to walk to the wall that has this monitor.
  call("PushButton_Map1_1_MainMonitor");
  EXPECT_FALSE(visible(Element{"armLockWaitsOnMonitorL"}));
  EXPECT_TRUE(visible(Element{"armLockWaitsOnMonitorR"}));
  expectMissingHand("armSignOnMonitorR");
}

TEST_F(EvaUnit, ThePaperOpensWithoutTheMonitorThatWasOpenBefore) {
  startWith(atEvaUnit(2));
  tapAndWait({kOpenMonitor, kCloseMonitor, "PushButton_map1_2_Que09"});
  // The paper and the monitor are both drawn inside this one element, so whatever the monitor left
  // there would show behind the paper.
  const Look look = lookOf(CI_map1_2[0]);
  EXPECT_TRUE(look.contains("emblems/lock09"));
  EXPECT_FALSE(look.contains("power_diagram/hull"));
  tapAndWait({kCloseMonitor});
  EXPECT_FALSE(visible(CI_map1_2[0]));
}

TEST_F(EvaUnit, TheWallShowsTheSameAfterARelaunchAtEveryStage) {
  // Replaces the whole State in the running game instead of launching again, and then makes the
  // scene follow: lock looks, item icons, and finally a step to the next wall and back. inMap1_2
  // has to be set first, because the assignment overwrites where the player stands.
  const auto comeBackWith = [&](State progress) {
    progress.inMap1_2 = true;
    state() = progress;
    // The locks solved meanwhile stamp their clues, as they would have at their solving.
    for (int lock = 1; lock <= kLockCount; ++lock) showLockLook(game(), lock);
    call("UIItemIcon_Update");
    tapAndWait({"PushButton_MapMove_Right", "PushButton_MapMove_Left"});
  };
  // Works for locks that have a button on this wall, and only while that button can be tapped.
  const auto solve = [&](int lock) {
    tapAndWait({numbered("PushButton_map1_2_Ans", lock)});
    solveLock(*this, lock);
  };

  State progress = atEvaUnit(0);
  progress.flag_Ans02 = progress.Flag_EVAUnit_Ready = false;
  // Together with the two flags above, this goes back to the unmended wall, which the two floating
  // gauges then repair one at a time.
  clearAll(progress, kEvaUnitFixFlags);
  startWith(progress);
  tap("PushButton_Map1_2_Float_L_Monitor");
  expectNewLookToLast("one gauge fitted");
  tap("PushButton_Map1_2_Float_R_Monitor");
  expectNewLookToLast("mended");
  solve(2);
  expectNewLookToLast("level 0");

  progress = atEvaUnit(1);
  // Fitted by hand, since atEvaUnit includes the reflector only from level 2. The radar stays off,
  // so the next opening of the monitor can start it.
  progress.Flag1_Reflector01_Attach = true;
  comeBackWith(progress);
  expectNewLookToLast("level 1");
  tapAndWait({kOpenMonitor, kCloseMonitor});
  expectNewLookToLast("radar started");

  progress = atEvaUnit(2);
  attachArms(progress);
  comeBackWith(progress);
  expectNewLookToLast("level 2");
  solve(9);
  expectNewLookToLast("left cover open");
  tap(kLeftSwitch);
  expectNewLookToLast("left arm automatic");
  solve(10);

  progress = atEvaUnit(3);
  // The State is built anew, so the left arm that was switched at level 2 has to be set again. The
  // right one is left for the tap below.
  progress.Flag1_ArmL_Auto = true;
  comeBackWith(progress);
  expectNewLookToLast("level 3");
  tap(kRightSwitch);
  expectNewLookToLast("both arms automatic");

  progress = atEvaUnit(4);
  progress.Flag1_ArmL_Auto = progress.Flag1_ArmR_Auto = progress.flag_Item05 = true;
  comeBackWith(progress);
  expectNewLookToLast("level 4");
}

}  // namespace
}  // namespace perigee
