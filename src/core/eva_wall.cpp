/*
 * Turns the flags in State into what wall 2 shows. `display` runs on arrival: it derives
 * EMU_Level, sets the two floating monitors, handles the unsolved lock and hands over to
 * `showProgress`. That draws the unit and its arm panels and, with the power on and the lock
 * solved, goes through `showRunningUnit` to `showMonitor` for the diagram, alerts and held clues.
 * The cover sound and the timed step stay in `showLock`, so `showProgress` can be called without
 * setting them off.
 */
#include "core/eva_wall.h"

#include "core/flag_families.h"
#include "core/floating_parts.h"

namespace perigee::eva_wall {
namespace {

constexpr Element kRadarRunning = map1_2[36];
constexpr Element kArmsAlert = map1_2[37];
constexpr Element kCoreModuleAlert = map1_2[39];
constexpr Element kFullPowerMarks[] = {map1_2[77], map1_2[87]};

/// A lock's clue that the monitor's close-up holds from some point on. Its emblem stays on the wall, sealed, once the
/// lock is open.
struct HeldClue {
  Element emblem;
  // A plain function pointer, so the lambdas in the table cannot capture and must decide from the
  // State they are given.
  bool (*offered)(const State&);
};

constexpr ElementArray kHeldClueEmblems{"evaWallClue"};

// Locks 05, 08 and 14, as the close-up offers their questions.
const HeldClue kHeldClues[] = {
    {kHeldClueEmblems[0], [](const State& state) { return state.PU_Level >= 1; }},
    {kHeldClueEmblems[1], [](const State& state) { return state.Flag1_EVAU_Rader_ON; }},
    {kHeldClueEmblems[2], [](const State& state) { return armsAutomatic(state) && state.PU_Level >= 3; }},
};

/// The right and left piece that the monitor shows for each power tier.
constexpr Element kWingPieces[][2] = {
    {Map1_2_EVAM_Truss_R01, Map1_2_EVAM_Truss_L01},
    {Map1_2_EVAM_Truss_R02, Map1_2_EVAM_Truss_L02},
    {Map1_2_EVAM_Truss_R03, Map1_2_EVAM_Truss_L03},
    {Map1_2_EVAM_Paddle_R07, Map1_2_EVAM_Paddle_L07},
};

// Leaves the wall untouched until the unit is ready. Covers already open get the "StopOpen" motion
// without sound or delay; otherwise they open now, and a step follows after 100 ms. Both of those
// cases end by showing the lock.
void showLock(GameManager& game) {
  if (game.state.Flag_EVAUnit_Ans02Cover_Open) {
    moveCovers(game, "StopOpen");
  } else if (game.state.Flag_EVAUnit_Ready) {
    moveCovers(game, "Open");
    game.play(MachineSound::CoverMoves);
    game.after(100ms, "Ans02Cover_Open01");
  } else {
    return;
  }
  game.show(kLockSignal, kLockButton, map1_2[kEmuPictures.first]);
}

void showExteriorOnMonitor(GameManager& game, int level) {
  const State& state = game.state;
  // Tiers below the level count as fitted, and the tier at the level follows its own flag: at
  // level 2, tiers 0 and 1 are fitted and tier 2 depends on `complete`. The second bound matters
  // at level 4, since `kPowerTiers` ends at index 3.
  for (int tier = 0; tier <= level && tier < kTopLevel; ++tier) {
    const bool attached = tier < level || state.*kPowerTiers[tier].complete;
    for (const Element piece : kWingPieces[tier]) showOnMonitor(game, piece, attached);
  }
  if (level == 0) return;
  showOnMonitor(game, Map1_2_EVAM_Antena01, level > 1 || state.Flag1_Reflector01_Attach);
  // At level 1 the joint stays off the diagram until the radar runs; from level 2 it is drawn as
  // fitted whatever its flag says.
  if (level > 1 || state.Flag1_EVAU_Rader_ON) {
    showOnMonitor(game, Map1_2_EVAM_Joint01, level > 1 || state.Flag1_UnderJoint_ON);
  }
  if (level > 1) showOnMonitor(game, Map1_2_EVAM_CoreModule01, false);
}

// Each outer condition decides whether an alert is touched at all, the inner one whether it is
// shown. An alert whose stage has not come keeps the look it had.
void showAlerts(GameManager& game) {
  const State& state = game.state;
  if (state.PU_Level >= 1 && state.Flag1_Reflector01_Attach) {
    game.setShown(kRadarAlert, !state.Flag1_EVAU_Rader_ON);
    game.setShown(kRadarRunning, state.Flag1_EVAU_Rader_ON);
  }
  if (state.Flag1_CoreM_Attach) game.setShown(kArmsAlert, armPartsAwaited(state));
  if (state.Flag1_ArmL_AllAttach && state.Flag1_ArmR_AllAttach) game.setShown(kArmsManualAlert, !armsAutomatic(state));
  if (armsAutomatic(state)) game.setShown(kCoreModuleAlert, state.PU_Level >= 3 && !state.flag_Item05);
}

void showHeldClues(GameManager& game) {
  for (const HeldClue& clue : kHeldClues) game.setShown(clue.emblem, clue.offered(game.state));
}

void showEmuLevel(GameManager& game) {
  const int level = game.state.EMU_Level;
  if (level == 0) game.show(map1_2[kEmuPictures.first]);
  // Keeps the offsets below inside their ranges, as there are pictures and bars for levels 1 to 4
  // only.
  if (level < 1 || level > kTopLevel) return;
  game.showOnly(kEmuPictures, kEmuPictures.first + level);
  // Level 3 shows 73 to 75 on one screen and 83 to 85 on the other. Higher bars are not hidden
  // here.
  for (const Element screen : kBarScreens) game.show(map1_2.range(screen.index + 1, screen.index + level));
}

void showRunningUnit(GameManager& game) {
  moveCovers(game, "StopClose");
  game.hide(kLockButton, kLockSignal, kCoverLampOff);
  game.show(kMonitorButton, kMonitorScreen, kModuleOnMonitor, kBarScreens[0], kBarScreens[1], kCoverLampOn);
  showMonitor(game);
  showEmuLevel(game);
}

// Expects the arm to be attached, which `showProgress` checks first. The tests run from locked
// through manual to automatic, so a locked arm shows its lock even if its automatic flag is set.
void showArmPanel(GameManager& game, const ArmPanel& arm) {
  if (!(game.state.*arm.unlocked)) {
    game.show(arm.lockMark(), arm.lockButton());
  } else if (!(game.state.*arm.automatic)) {
    game.show(arm.switchPlate(), arm.switchOnManual());
    game.hide(arm.switchOnAuto(), arm.coverFrame());
  } else {
    game.show(arm.automaticLamp(), arm.coverFrame(), arm.cover());
    game.hide(arm.switchPlate(), arm.unlockedMark(), arm.lockMark(), arm.lockButton());
  }
}

}  // namespace

void showArmSign(GameManager& game, const ArmPanel& arm, ElementArray sign) {
  // Pieces count from 0 but the sign from 1, hence the offset: `pieces[0]` drives `sign[1]`.
  for (int piece = 0; piece < kArmPieces; ++piece) game.setShown(sign[piece + 1], !(game.state.*arm.pieces[piece]));
}

void moveCovers(GameManager& game, const std::string& motion) {
  game.animate(Map1_2_CoverT_Move, "Map1_2_TCover_" + motion);
  game.animate(Map1_2_CoverB_Move, "Map1_2_BCover_" + motion);
}

void showOnMonitor(GameManager& game, Element piece, bool attached) {
  game.show(piece);
  game.animate(piece, attached ? "CI_EVAMonitor_SetOK" : "Map1_2_EVAM_SAM_NextEf01");
}

void showMonitor(GameManager& game) {
  // The level flags are one-hot, so at most one pass draws the exterior; with none set, the alerts
  // and clues are still updated.
  for (int level = 0; level <= kTopLevel; ++level) {
    if (game.state.*kPowerLevelFlags[level]) showExteriorOnMonitor(game, level);
  }
  showAlerts(game);
  showHeldClues(game);
}

// Reads EMU_Level but does not derive it, so a caller that changes the power flags must have
// updated it beforehand.
void showProgress(GameManager& game) {
  const State& state = game.state;
  if (state.Flag_EVAUnit_Ready) {
    game.show(kReadyLamp, kEmuDisplayLive);
    game.hide(kEmuDisplayDead);
  }
  if (state.Flag0_Power_ON) game.setNumber(Map1_2_EMULevel, state.EMU_Level);
  if (state.Flag0_Power_ON && state.flag_Ans02) showRunningUnit(game);
  for (const ArmPanel& arm : kArmPanels) {
    game.setShown(arm.lockAwaited, !(state.*arm.attached));
    game.setShown(arm.armAwaited, state.PU_Level >= kArmLocksPowerLevel);
    showArmSign(game, arm, arm.sign);
    if (state.*arm.attached) showArmPanel(game, arm);
  }
  for (const Element mark : kFullPowerMarks) game.setShown(mark, state.Flag0_Pow_LvMax);
  // Comes after `showRunningUnit`, which sends "StopClose" to the same two covers.
  if (state.Flag0_Pow_LvMax) moveCovers(game, "Lv04");
}

void display(GameManager& game) {
  State& state = game.state;
  // Must precede `showProgress`, which prints EMU_Level. The flag for level 2 gives 3; the loop
  // stops short of the top level, where the stored value is kept.
  for (int level = 0; level < kTopLevel; ++level) {
    if (state.*kPowerLevelFlags[level]) state.EMU_Level = level + 1;
  }
  showFloatingParts(game, {&kEvaRightMonitor, &kEvaLeftMonitor});
  if (state.Flag0_Power_ON && !state.flag_Ans02) showLock(game);
  showProgress(game);
}

}  // namespace perigee::eva_wall
