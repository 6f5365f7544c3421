#include "core/comments.h"
#include "core/flag_families.h"
#include "core/floating_parts.h"
#include "core/module_light.h"
#include "core/wall_looks.h"

namespace perigee {
namespace {

constexpr Element kStandbyLamp = map1_1[4];
constexpr Element kDiagram = map1_1[5];
constexpr Element kMonitorButton = map1_1[30];
constexpr Element kRaiseButton = map1_1[31];
constexpr Element kLowerButton = map1_1[32];
constexpr Element kSystemSwitch = map1_1[33];
constexpr Element kChipRequest = map1_1[49];
constexpr Element kFlipCards = map1_1[50];
constexpr Element kChipSocket = map1_1[60];
constexpr Element kChip = map1_1[61];
constexpr Element kChipSocketButton = map1_1[62];
constexpr Element kFullPowerMark = map1_1[64];
constexpr Element kLightPanel = map1_1[75];
constexpr Element kLevelRaisedMark = map1_1[77];
constexpr Element kLevelReadyMark = map1_1[78];

constexpr int kTopLevel = 4;
/// By power level.
constexpr Element kLeftLamps[] = {map1_1[10], map1_1[13], map1_1[16], map1_1[19]};
constexpr Element kRightLamps[] = {map1_1[20], map1_1[23], map1_1[26], map1_1[29]};
constexpr Element kLevelSegments[] = {map1_1[36], map1_1[37], map1_1[38], map1_1[39]};

constexpr std::string_view kDiagramCheck = "Map1_1_MM_PowON_Check";

void restMonitor(GameManager& game, bool lowered) {
  game.animate({Map1_1_MainMonitor_Move, Map1_1a_MainMonitor_Move},
               lowered ? "Map1_1_MM_Stop_Open" : "Map1_1_MM_Stop_Close");
}

void showChipSocket(GameManager& game) {
  if (!game.state.flag_Use01) return game.show(kChipSocket, kChipSocketButton);
  game.showBoth(kChipSocket, kChip);
  game.hide(kChipSocketButton);
  game.show(kMonitorButton);
}

/// Between the system paddles and the chip, the monitor asks for the light, then for repairs, then for the chip.
void showNextTask(GameManager& game) {
  const State& state = game.state;
  game.setShown(kMonitorButton, state.Flag1_Pow_LightON);
  game.setShown(kLightPanel, !state.Flag1_Pow_LightON);
  if (!state.Flag1_Pow_LightON) return game.hideBoth(kDiagram);
  const bool wantsChip = state.Flag_PowerUnit_Ready && !state.flag_Use01;
  game.setShownBoth(kDiagram, !wantsChip);
  game.setShown(kChipRequest, wantsChip);
}

void showLevelUpMarks(GameManager& game) {
  const State& state = game.state;
  for (int tier = 0; tier < kTopLevel; ++tier) {
    const bool last = tier + 1 == kTopLevel;
    const Flag nextTier = last ? &State::Flag1_PowLv4_AllAttach : kPowerTiers[tier + 1].complete;
    const bool raised = state.PU_Level == tier + 1;
    if (!(state.*kPowerTiers[tier].complete) || state.*nextTier || (!raised && state.PU_Level != tier)) continue;
    game.setShownBoth(kLevelRaisedMark, raised);
    game.setShownBoth(kLevelReadyMark, !raised);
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
  if (offered || state.flag_Ans15) restMonitor(game, lowered);
}

void showLevel(GameManager& game, int level) {
  if (level == kTopLevel) {
    game.hideBoth(kLevelRaisedMark);
    game.showBoth(kFullPowerMark);
  }
  for (int step = 0; step <= level; ++step) {
    if (level < kTopLevel) game.showBoth(kLeftLamps[step], kRightLamps[step]);
    if (step > 0) {
      game.restartTween("Map1_1_LvMonitor_Lv" + std::to_string(step) + "_ON");
      game.restartTween("Map1_1a_LvMonitor_Lv" + std::to_string(step) + "_ON");
    }
    if (step < kTopLevel) game.showBoth(kLevelSegments[step]);
  }
  game.show(kFlipCards);
  if (level == 3) showMonitorLift(game);
}

}  // namespace

void showSystemPower(GameManager& game) {
  if (!game.state.Flag1_SysPow_Start) return;
  game.hide(kSystemSwitch);
  game.showBoth(kStandbyLamp);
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
  restMainMonitor(game);
  showLevelUpMarks(game);
  for (int level = 0; level <= kTopLevel; ++level) {
    if (state.*kPowerLevelFlags[level]) showLevel(game, level);
  }
}

}  // namespace perigee
