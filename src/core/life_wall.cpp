/*
 * Rebuilds the life unit's wall from the flags and the power level in State. display starts with
 * the parts that need no progress. Once the power is on it adds the lock or, through showProgress,
 * the running unit, and it ends with a meal that waits. showProgress leaves the lock out because
 * showLock can start a sound and a timed step. dropUnmadeOrder is the one function here that
 * writes to State, and showWaitingMeal reads the flags that it leaves.
 */
#include "core/life_wall.h"

#include "core/flag_families.h"
#include "core/floating_parts.h"

namespace perigee::life_wall {
namespace {

constexpr Element kTankButton = map1_4[5];
constexpr Element kLeftBoxLamp = map1_4[72];
constexpr Element kLeftBoxUnlocked = map1_4[73];
constexpr Element kRightBoxLamp = map1_4[82];

// Splits a recipe's number into a monitor and a place on it. Recipe 5 gives 5 / 4 = 1 and 5 % 4 =
// 1, so its icon is map1_4[61 + 2 + 1]. The three monitors have room for recipes 0 to 11.
constexpr int kRecipesOnAMonitor = 4;

void showLock(GameManager& game) {
  if (game.state.Flag_LifeUnit_Ans04Cover_Open) {
    game.hideBoth(kSocketCover);
  } else if (game.state.Flag_LifeUnit_Ready) {
    // Ready but not yet open: the cover opens on arrival, and the named step follows 100 ms later.
    game.animate({Map1_4_MM_CTGSocket_PowON, Map1_4a_MM_CTGSocket_PowON}, "Map1_4_RCTGCover_Open01");
    game.play(MachineSound::CoverMoves);
    game.after(100ms, "Ans04Cover_Open01");
  } else {
    return;
  }
  game.show(kLockSignal, kLockButton);
}

void showRunningUnit(GameManager& game) {
  game.hide(kLockSignal);
  game.hideBoth(kLockHousing, kMakerAsleep);
  game.show(kMakerButton, kSocketsButton, kLeftGaugeGlow, kRightGaugeGlow);
  game.showBoth(kSockets, kMonitors[0].screen(), kMonitors[0].menu(), kLeftLamp, kRightLamp);
  for (int recipe = 0; recipe < std::ssize(kRecipeInsertedFlags); ++recipe) {
    if (!(game.state.*kRecipeInsertedFlags[recipe])) continue;
    // The recipes' places in the sockets come right after kSockets, so recipe 0 is map1_4[20 + 1 +
    // 0].
    game.showBoth(map1_4[kSockets.index + 1 + recipe],
                  kMonitors[recipe / kRecipesOnAMonitor].icon(recipe % kRecipesOnAMonitor));
  }
}

void showLockedMonitor(GameManager& game, const MenuMonitor& monitor, bool unlocked) {
  game.setShownBoth(monitor.lockMark(), !unlocked);
  if (unlocked) game.showBoth(monitor.screen(), monitor.menu());
}

void showWhatTheLevelPowers(GameManager& game) {
  const State& state = game.state;
  // Levels add up: level 3 also shows what levels 1 and 2 bring.
  if (state.PU_Level < 1) return;
  game.show(kLeftBoxButton, kRightBoxButton);
  game.showBoth(kLeftBoxLamp, kLeftBoxUnlocked, kRightBoxLamp);
  game.setShownBoth(kRightBoxUnlocked, state.flag_Ans07);
  if (state.PU_Level >= 2) showLockedMonitor(game, kMonitors[1], state.flag_Ans12);
  if (state.PU_Level >= 3) showLockedMonitor(game, kMonitors[2], state.flag_Ans13);
}

void showWaitingMeal(GameManager& game) {
  for (int meal = 1; meal <= std::ssize(kMealOrderFlags); ++meal) {
    if (!(game.state.*kMealOrderFlags[meal - 1])) continue;
    game.show(kTray);
    // The flags count from 0 and the steps from 1, so kMealOrderFlags[0] calls the step for meal
    // 1.
    game.call(numbered("MealCubeOrder_Menu", meal));
  }
}

void showFullPower(GameManager& game) {
  game.animate({Map1_4_MM_LMGauge_PowON, Map1_4a_MM_LMGauge_PowON}, "Map1_4_Gauge_L_Lv04");
  game.animate({Map1_4_MM_RMGauge_PowON, Map1_4a_MM_RMGauge_PowON}, "Map1_4_Gauge_R_Lv04");
  game.animate({Map1_4_MM_MonitorC_Set, Map1_4a_MM_MonitorC_Set, Map1_4_MM_MonitorL_Set, Map1_4a_MM_MonitorL_Set,
                Map1_4_MM_MonitorR_Set, Map1_4a_MM_MonitorR_Set},
               "Map1_4_MM_C_Lv04");
}

}  // namespace

void dropUnmadeOrder(State& state) {
  clearAll(state, kMealOrderFlags);
  // Counts from 1: a 3 sets kMealOrderFlags[2] again after the clearing. With 0, or a number past
  // the last meal, no order is left.
  const int waiting = state.Life_MealOnTray;
  if (waiting >= 1 && waiting <= std::ssize(kMealOrderFlags)) state.*kMealOrderFlags[waiting - 1] = true;
}

void showProgress(GameManager& game) {
  if (game.state.Flag0_Power_ON && game.state.flag_Ans04) showRunningUnit(game);
  showWhatTheLevelPowers(game);
  if (game.state.Flag0_Pow_LvMax) showFullPower(game);
}

void display(GameManager& game) {
  const State& state = game.state;
  game.show(kTankBubbles);
  if (state.Flag1_Pow_LightON) game.show(kTankButton);
  showFloatingParts(game, {&kLifeCentreMonitor, &kLifeLeftMonitor, &kLifeRightMonitor});
  if (state.Flag0_Power_ON && !state.flag_Ans04) showLock(game);
  showProgress(game);
  showWaitingMeal(game);
}

}  // namespace perigee::life_wall
