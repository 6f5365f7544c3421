/*
 * Draws the power wall in a single pass, showPowerWall, with the elements and helpers of
 * power_wall. It goes from system power through chip and tasks to light, floating parts, the
 * monitor's position and at last the levels. Later steps may override earlier ones, so their order
 * is part of the result. showSystemPower and restMainMonitor can also be called on their own.
 */
#include "core/comments.h"
#include "core/flag_families.h"
#include "core/floating_parts.h"
#include "core/module_light.h"
#include "core/power_wall.h"
#include "core/wall_looks.h"

namespace perigee {
namespace {

using namespace power_wall;

constexpr std::string_view kDiagramCheck = "Map1_1_MM_PowON_Check";

void showChipSocket(GameManager& game) {
  if (!game.state.flag_Use01) return game.show(kChipSocket, kChipSocketButton);
  game.showBoth(kChipSocket, kChip);
  game.hide(kChipSocketButton);
  // While showNextTask still applies, it runs after this and sets the same button by the light, so
  // in the dark the button ends up hidden.
  game.show(kMonitorButton);
}

/// Between the system paddles and the chip, the monitor asks for the light, then for repairs, then for the chip.
void showNextTask(GameManager& game) {
  const State& state = game.state;
  game.setShown(kMonitorButton, state.Flag1_Pow_LightON);
  game.setShown(kLightPanel, !state.Flag1_Pow_LightON);
  // The early return leaves the chip request untouched; only with the light on is there a choice
  // between it and the diagram.
  if (!state.Flag1_Pow_LightON) return game.hideBoth(kDiagram);
  const bool wantsChip = state.Flag_PowerUnit_Ready && !state.flag_Use01;
  game.setShownBoth(kDiagram, !wantsChip);
  game.setShown(kChipRequest, wantsChip);
}

void showLevelUpMarks(GameManager& game) {
  const State& state = game.state;
  for (int tier = 0; tier < kTopLevel; ++tier) {
    const bool last = tier + 1 == kTopLevel;
    // The table of tiers ends at the last one, which therefore takes a separate flag as its
    // successor.
    const Flag nextTier = last ? &State::Flag1_PowLv4_AllAttach : kPowerTiers[tier + 1].complete;
    const bool raised = state.PU_Level == tier + 1;
    // Only a complete tier whose successor is incomplete counts, and only at its own number or one
    // above. For tier 0, level 0 gives the ready mark and level 1 the raised mark; level 2 passes
    // it over.
    if (!(state.*kPowerTiers[tier].complete) || state.*nextTier || (!raised && state.PU_Level != tier)) continue;
    game.setShownBoth(kLevelRaisedMark, raised);
    game.setShownBoth(kLevelReadyMark, !raised);
    // The diagram is checked again after a raised level, except at the last tier.
    if (raised && !last) game.after(300ms, kDiagramCheck);
  }
}

/// Once the lab has told of it, the monitor can be lowered to reach the paper behind.
void showMonitorLift(GameManager& game) {
  const State& state = game.state;
  const bool offered = state.Flag1_LabM_Que15_1_ON && !state.flag_Ans15;
  const bool lowered = offered && state.Flag_PowerUnit_MainMonitor_Open;
  game.setShownBoth(kRaiseButton, lowered);
  game.setShownBoth(kLowerButton, offered && !lowered);
  // When neither condition holds, the monitor keeps the position that restMainMonitor gave it.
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

}  // namespace

void showSystemPower(GameManager& game) {
  if (!game.state.Flag1_SysPow_Start) return;
  game.hide(kSystemSwitch);
  game.showBoth(kStandbyLamp);
  // From here on the button and the diagram depend on the tasks, so they must not be forced into
  // view once every paddle is attached.
  if (game.state.Flag1_PowOFF_AllAttach) return;
  game.show(kMonitorButton);
  game.showBoth(kDiagram);
  game.after(300ms, kDiagramCheck);
}

void restMainMonitor(GameManager& game) {
  restMonitor(game, !(game.state.flag_Use01 && game.state.Flag_MainMonitor_Set));
}

void showPowerWall(GameManager& game) {
  const State& state = game.state;
  showSystemPower(game);
  if (state.flag_Ans01) showChipSocket(game);
  if (!state.Flag0_Power_ON && state.Flag1_PowOFF_AllAttach) showNextTask(game);
  if (state.Flag1_Pow_LightON) {
    setLitLayers(game, true);
    game.call(kDiagramCheck);
  } else {
    game.after(2s, CI_Comm01_Disp_1);
  }
  showFloatingParts(game, {&kRightMeter, &kLeftMeter, &kLevelMonitor});
  // Called before the levels are drawn, as level 3 may rest the monitor differently for the lift.
  // The marks likewise precede the levels, since the top level hides the raised mark.
  restMainMonitor(game);
  showLevelUpMarks(game);
  // Every level whose flag is set is drawn, not just the highest, and in rising order.
  for (int level = 0; level <= kTopLevel; ++level) {
    if (state.*kPowerLevelFlags[level]) showLevel(game, level);
  }
}

}  // namespace perigee
