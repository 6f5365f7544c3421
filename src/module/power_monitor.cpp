/*
 * Opens the main monitor's close-up and draws it from the game state. With power on it shows the
 * wing rows for the level reached; with just the system started, the hull or the chip page; with
 * neither, no diagram. The level number, the signs of what the arm and gear locks wait for, and
 * the level-up offer come after that, whichever branch ran.
 */
#include "core/eva_wall.h"
#include "core/flag_families.h"
#include "core/joint_bay.h"
#include "core/power_wall.h"
#include "module/power_unit.h"

namespace perigee {
namespace {

constexpr Element kCloseUp = CI_map1_1[0];
constexpr Element kMonitorPage = CI_map1_1[1];
constexpr Element kSystemPaddlesAdvice = CI_map1_1[12];
constexpr Element kCoreModule = CI_map1_1[13];
constexpr Element kChipPage = CI_map1_1[15];
constexpr Element kLevelUpAdvice = CI_map1_1[35];

/// By tier.
constexpr Element kRightRows[] = {CI_map1_1[4], CI_map1_1[5], CI_map1_1[6], CI_map1_1[10]};
constexpr Element kLeftRows[] = {CI_map1_1[7], CI_map1_1[8], CI_map1_1[9], CI_map1_1[11]};
constexpr Element kTierReadyMarks[] = {CI_map1_1[31], CI_map1_1[32], CI_map1_1[33], CI_map1_1[34]};

constexpr int kCoreModuleLevel = 3;

/// Beside the arms' locks in the list, as `eva_wall::kArmPanels` has them.
struct ArmLockAwaited {
  Element sign;
  ElementArray pieces;
};
// Rows must keep the order of kArmPanels, since showArmLocksAwaited uses one index for both.
constexpr ArmLockAwaited kArmLocksAwaited[] = {
    {Element{"armLockWaitsOnMonitorL"}, ElementArray{"armSignOnMonitorL"}},
    {Element{"armLockWaitsOnMonitorR"}, ElementArray{"armSignOnMonitorR"}},
};

void showArmLocksAwaited(GameManager& game) {
  for (std::size_t arm = 0; arm < std::size(kArmLocksAwaited); ++arm) {
    const eva_wall::ArmPanel& panel = eva_wall::kArmPanels[arm];
    game.setShown(kArmLocksAwaited[arm].sign, !(game.state.*panel.attached));
    eva_wall::showArmSign(game, panel, kArmLocksAwaited[arm].pieces);
  }
}

/// Beside the gear lock in the list, what the joint's bay outside waits for, as its doors show.
constexpr Element kGearLockAwaitsDish{"gearLockWaitsOnMonitorDish"};
constexpr Element kGearLockAwaitsRadar{"gearLockWaitsOnMonitorRadar"};

// One wait value decides both signs, so at most one is up, and neither for any other value.
void showGearLockAwaited(GameManager& game) {
  const JointBayWait waits = jointBayWait(game.state);
  game.setShown(kGearLockAwaitsDish, waits == JointBayWait::Dish);
  game.setShown(kGearLockAwaitsRadar, waits == JointBayWait::Radar);
}

void showHull(GameManager& game) {
  game.show(kPowerAdvice, kPowerDiagramHull);
  game.after(100ms, CI_PUnit_MM_PowCore_Check);
}

// A unit not yet ready gets the hull. A ready one gets the chip page in place of the advice,
// unless the chip is already used, when the page is left as it stands.
void showBeforePower(GameManager& game) {
  if (!game.state.Flag_PowerUnit_Ready) return showHull(game);
  if (game.state.flag_Use01) return;
  game.hide(kPowerAdvice);
  game.show(kChipPage);
}

void showWings(GameManager& game) {
  game.hide(kChipPage, kSystemPaddlesAdvice);
  showHull(game);
  for (int level = 0; level <= kTopLevel; ++level) {
    if (!(game.state.*kPowerLevelFlags[level])) continue;
    showCloseUpWingRows(game, level);
    // The argument is a count of tiers, not an index: level 2 asks for three, tiers 0 to 2.
    scheduleTierChecks(game, level + 1);
    if (level >= kCoreModuleLevel) game.show(kCoreModule);
  }
}

void offerLevelUp(GameManager& game, int level) {
  // The bound is tested first, so kPowerTiers is never read at kTopLevel. The advice and the
  // button are then shown as opposites.
  const bool ready = level < kTopLevel && game.state.*kPowerTiers[level].complete;
  game.setShown(kPowerAdvice, !ready);
  game.setShown(kLevelUpButton, ready);
  if (!ready) return;
  game.show(kTierReadyMarks[level], kLevelUpAdvice);
  if (level == 0) game.hide(kSystemPaddlesAdvice);
}

void PushButton_Map1_1_MainMonitor(GameManager& game) {
  const State& state = game.state;
  game.play(UiSound::Move);
  game.show(kCloseUp, kMonitorPage);
  if (state.Flag0_Power_ON) {
    showWings(game);
  } else if (state.Flag1_SysPow_Start) {
    showBeforePower(game);
  }
  game.setNumber(CI_PU_MM_PowLv_Num, state.PU_Level);
  showArmLocksAwaited(game);
  showGearLockAwaited(game);
  // showWings hides this advice, so this must come after it to bring the advice back while
  // Flag1_PowOFF_AllAttach is unset.
  if (!state.Flag0_Pow_Lv0) game.setShown(kSystemPaddlesAdvice, !state.Flag1_PowOFF_AllAttach);
  for (int level = 0; level <= kTopLevel; ++level) {
    if (state.*kPowerLevelFlags[level]) offerLevelUp(game, level);
  }
}

}  // namespace

void showCloseUpWingRows(GameManager& game, int level) {
  // Rows add up: level 0 shows tier 0, level 2 shows tiers 0 to 2. The second bound keeps the top
  // level from asking for a tier past the last row.
  for (int tier = 0; tier <= level && tier < kTopLevel; ++tier) game.show(kRightRows[tier], kLeftRows[tier]);
}

void registerPowerMonitor(GameManager& game) { game.on({HANDLER(PushButton_Map1_1_MainMonitor)}); }

}  // namespace perigee
