/*
 * Draws the power wall from the saved flags and levels, which the functions here read but do not
 * assign. restoreSystem brings back the monitor's position and the system power, showProgress the
 * needles, the monitor's page and the levels, and display does nearly all of it again with the
 * light, the floating parts and some delayed steps. They share the small helpers at the top, and
 * several of these override what an earlier one has shown, so the order of the calls matters.
 */
#include "core/power_wall.h"

#include "core/comments.h"
#include "core/floating_parts.h"
#include "core/module_light.h"

namespace perigee::power_wall {
namespace {

constexpr std::string_view kDiagramCheck = "Map1_1_MM_PowON_Check";

// Once all the system paddles are attached this stops after the lamp, since from then on
// showNextTask decides whether the diagram is seen.
void showSystemPower(GameManager& game) {
  if (!game.state.Flag1_SysPow_Start) return;
  game.hide(kSystemSwitch);
  game.showBoth(kStandbyLamp);
  if (game.state.Flag1_PowOFF_AllAttach) return;
  game.show(kMonitorButton);
  game.showBoth(kDiagram);
  game.after(300ms, kDiagramCheck);
}

// The monitor rests closed only when both flags are set. With flag_Use01 set but
// Flag_MainMonitor_Set not, `lowered` is true and the open clip is played.
void restByChip(GameManager& game) { restMonitor(game, !(game.state.flag_Use01 && game.state.Flag_MainMonitor_Set)); }

void showChipSocket(GameManager& game) {
  if (!game.state.flag_Use01) return game.show(kChipSocket, kChipSocketButton);
  game.showBoth(kChipSocket, kChip);
  game.hide(kChipSocketButton);
}

bool hasTasks(const State& state) { return state.Flag1_PowOFF_AllAttach && !state.Flag0_Power_ON; }

/// Between the system paddles and the chip, the monitor asks for the light, then for repairs, then for the chip.
void showNextTask(GameManager& game) {
  // Without light only the light panel is shown, and the chip request is left as it was. With
  // light but the unit not ready, the repairs request and the diagram show together. Once the unit
  // is ready the chip request replaces the diagram, until flag_Use01 brings the diagram back.
  const State& state = game.state;
  game.setShown(kLightPanel, !state.Flag1_Pow_LightON);
  game.setShown(kRepairsRequest, state.Flag1_Pow_LightON && !state.Flag_PowerUnit_Ready);
  if (!state.Flag1_Pow_LightON) return game.hideBoth(kDiagram);
  const bool wantsChip = state.Flag_PowerUnit_Ready && !state.flag_Use01;
  game.setShownBoth(kDiagram, !wantsChip);
  game.setShown(kChipRequest, wantsChip);
}

void showMonitor(GameManager& game) {
  if (game.state.flag_Ans01) showChipSocket(game);
  if (hasTasks(game.state)) showNextTask(game);
  if (game.state.Flag1_Pow_LightON) game.call(kDiagramCheck);
}

void offerCloseUp(GameManager& game) {
  const State& state = game.state;
  if (state.flag_Ans01 && state.flag_Use01) game.show(kMonitorButton);
  // This comes second so that the light has the last word while tasks remain: in the dark it hides
  // the button that the line above may have shown.
  if (hasTasks(state)) game.setShown(kMonitorButton, state.Flag1_Pow_LightON);
}

/// It is complete, and the one after it is not.
bool isNewestTier(const State& state, int tier) {
  // The last tier has no entry after it in kPowerTiers, so its successor is a flag of its own;
  // reading the table at tier + 1 would run past the tiers. `tier` must lie from 0 to kTopLevel -
  // 1.
  const Flag next = tier + 1 == kTopLevel ? &State::Flag1_PowLv4_AllAttach : kPowerTiers[tier + 1].complete;
  return state.*kPowerTiers[tier].complete && !(state.*next);
}

void showLevelUpMarks(GameManager& game) {
  const State& state = game.state;
  for (int tier = 0; tier < kTopLevel; ++tier) {
    const bool raised = state.PU_Level == tier + 1;
    // Completing a tier allows the level to rise by one. With tier 1 the newest, level 1 shows the
    // ready mark and level 2 the raised mark; at any other level both marks stay as they are.
    if (!isNewestTier(state, tier) || (!raised && state.PU_Level != tier)) continue;
    game.setShownBoth(kLevelRaisedMark, raised);
    game.setShownBoth(kLevelReadyMark, !raised);
  }
}

/// Once the lab has told of it, the monitor can be lowered to reach the paper behind.
void showMonitorLift(GameManager& game) {
  const State& state = game.state;
  const bool offered = state.Flag1_LabM_Que15_1_ON && !state.flag_Ans15;
  // Because `lowered` needs `offered`, setting flag_Ans15 removes both buttons and rests the
  // monitor closed, even if its open flag is still set.
  const bool lowered = offered && state.Flag_PowerUnit_MainMonitor_Open;
  game.setShownBoth(kRaiseButton, lowered);
  game.setShownBoth(kLowerButton, offered && !lowered);
  if (offered || state.flag_Ans15) restMonitor(game, lowered);
}

void showLevel(GameManager& game, int level) {
  if (level == kTopLevel) {
    game.hideBoth(kLevelRaisedMark);
    game.showBoth(kFullPowerMark);
  } else {
    showWingRows(game, level);
  }
  showLevelBars(game, level);
  game.show(kFlipCards);
  if (level == 3) showMonitorLift(game);
}

void showPower(GameManager& game) {
  // The marks come first, because showLevel hides the raised mark again at the top level in favour
  // of the full power mark.
  showLevelUpMarks(game);
  for (int level = 0; level <= kTopLevel; ++level) {
    if (game.state.*kPowerLevelFlags[level]) showLevel(game, level);
  }
}

}  // namespace

void moveMonitor(GameManager& game, std::string_view clip) {
  game.animate({Map1_1_MainMonitor_Move, Map1_1a_MainMonitor_Move}, clip);
}

void restMonitor(GameManager& game, bool lowered) {
  moveMonitor(game, lowered ? "Map1_1_MM_Stop_Open" : "Map1_1_MM_Stop_Close");
}

void showWingRows(GameManager& game, int level) {
  // Level 2 shows tiers 0, 1 and 2. The second condition stops the top level from reading beyond
  // the last row.
  for (int tier = 0; tier <= level && tier < kTopLevel; ++tier) {
    game.showBoth(kRightWingRows[tier], kLeftWingRows[tier]);
  }
}

void showLevelBars(GameManager& game, int level) {
  // Level 2 shows segments 0, 1 and 2 and restarts the tweens of levels 1 and 2. Level 0 has a
  // segment but no tween, and the top level a tween but no segment.
  for (int step = 0; step <= level; ++step) {
    if (step > 0) {
      game.restartTween("Map1_1_LvMonitor_Lv" + std::to_string(step) + "_ON");
      game.restartTween("Map1_1a_LvMonitor_Lv" + std::to_string(step) + "_ON");
    }
    if (step < kTopLevel) game.showBoth(kLevelSegments[step]);
  }
}

void turnNeedles(GameManager& game, int level) {
  game.animate({map1_1_LMeter_Pow_ON, map1_1_RMeter_Pow_ON, map1_1a_LMeter_Pow_ON, map1_1a_RMeter_Pow_ON},
               "Map1_1_MeterNeedle_Lv" + std::to_string(level));
}

void restoreSystem(GameManager& game) {
  const State& state = game.state;
  restByChip(game);
  showSystemPower(game);
  // In this state showSystemPower has returned before its own delayed check, so the check is
  // queued here and not twice.
  if (state.Flag1_SysPow_Start && state.Flag1_PowOFF_AllAttach && !state.Flag1_PowLv0_AllAttach) {
    game.after(300ms, kDiagramCheck);
  }
}

void showProgress(GameManager& game) {
  // Levels are taken in rising order, so the last clip given to the needles is that of the highest
  // level whose flag is set.
  for (int level = 1; level <= kTopLevel; ++level) {
    if (game.state.*kPowerLevelFlags[level]) turnNeedles(game, level);
  }
  showMonitor(game);
  showPower(game);
}

void display(GameManager& game) {
  const State& state = game.state;
  showSystemPower(game);
  offerCloseUp(game);
  showMonitor(game);
  showFloatingParts(game, {&kRightMeter, &kLeftMeter, &kLevelMonitor});
  if (state.Flag1_Pow_LightON) {
    setLitLayers(game, true);
  } else {
    game.after(2s, CI_Comm01_Disp_1);
  }
  // This must precede showPower: at level 3 showMonitorLift may rest the monitor again, and its
  // choice has to win over the chip's.
  restByChip(game);
  showPower(game);
  // The bounds are tested first, so PU_Level - 1 is a valid tier when isNewestTier reads the
  // table. At level 2 the check is queued if tier 1 is complete and tier 2 is not.
  if (state.PU_Level > 0 && state.PU_Level < kTopLevel && isNewestTier(state, state.PU_Level - 1)) {
    game.after(300ms, kDiagramCheck);
  }
}

}  // namespace perigee::power_wall
