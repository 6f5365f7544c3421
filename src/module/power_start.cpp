/*
 * Runs three button sequences, each a chain of timed steps. The system switch sets
 * Flag1_SysPow_Start after its boot screen, the light switch sets Flag1_Pow_LightON at once, and
 * the chip sets Flag0_Power_ON after the monitor's closing move. The first and last of these flags
 * choose what the monitor's close-up draws, and the last also lets the covers of repaired units
 * open.
 */
#include "core/comments.h"
#include "core/module_animations.h"
#include "core/module_light.h"
#include "core/music.h"
#include "core/power_wall.h"
#include "module/power_unit.h"

// The three moves that bring the module back: the system switch, the light and the chip.
namespace perigee {
namespace {

using namespace power_wall;

constexpr Element kBootScreen = map1_1[34];
constexpr Element kLightSwitch = map1_1[76];
/// On the level monitor, the two meters and the card rack.
constexpr Element kPowerFlashes[] = {map1_1[40], map1_1[43], map1_1[47], map1_1[59]};

constexpr Element kLightSwitchSound = SE_BG[9];
constexpr Element kChipSound = SE_BG[10];
constexpr Element kPowerOnSound = SE_BG[53];

void Map1_1_MM_PowerON01(GameManager& game) { game.showBoth(kDiagram); }

void Map1_1_MM_PowerON02(GameManager& game) {
  game.hide(kBootScreen);
  game.show(kMonitorButton);
  // Until this or Flag0_Power_ON is set, the close-up draws neither the hull nor the chip page.
  game.state.Flag1_SysPow_Start = true;
  commentOnNextStep(game);
}

void PushButton_Map1_1_MM_PowerON(GameManager& game) {
  game.play(UiSound::Open);
  game.hide(kSystemSwitch);
  withdrawPassedComments(game);
  game.showBoth(kStandbyLamp);
  game.show(kBootScreen);
  // Both delays count from the press, so the diagram appears 1.5 s before the boot screen goes.
  game.after(500ms, Map1_1_MM_PowerON01);
  game.after(2s, Map1_1_MM_PowerON02);
}

void Map1_1_LightEwitchON01(GameManager& game) {
  game.play(UiSound::Success);
  steadyLight(game);
  game.showBoth(kDiagram);
  lightSystemPaddles(game);
  game.show(kMonitorButton, kRepairsRequest);
  game.hide(kLightPanel);
  // The music follows 2.8 s after the switch was pressed (1500 + 1300 ms).
  game.after(1300ms, BGMCtrl);
}

void PushButton_Map1_1_MM_LightON01(GameManager& game) {
  game.play(kLightSwitchSound);
  game.hide(kLightSwitch);
  flickerLightOn(game);
  // Set at the press, 1.5 s before the light steadies, so the state already tells of light during
  // the flicker.
  game.state.Flag1_Pow_LightON = true;
  withdrawPassedComments(game);
  game.after(1500ms, Map1_1_LightEwitchON01);
}

void Map1_1_Use01Set04(GameManager& game) {
  game.play(UiSound::StepDone);
  game.show(kModuleArrows);
  game.hide(kBootScreen);
  for (const Element flash : kPowerFlashes) game.hide(flash);
}

void Map1_1_Use01Set03(GameManager& game) {
  State& state = game.state;
  restMonitor(game, false);
  game.play(kPowerOnSound);
  game.hide(kChipRequest);
  game.showBoth(kDiagram);
  showWingRows(game, 0);
  game.animate({map1_1_RMeter_Pow_ON, map1_1_LMeter_Pow_ON}, "Map1_1_MeterNeedle_PowON");
  game.show(kBootScreen, kLevelSegments[0], kFlipCards);
  for (const Element flash : kPowerFlashes) game.show(flash);
  // From here the close-up takes its powered branch and unit covers may open. EMU_Level 1 beside
  // power level 0 keeps to raiseTo's rule of level plus one.
  state.Flag_MainMonitor_Set = state.Flag0_Power_ON = state.Flag0_Pow_Lv0 = state.flag_Use01 = true;
  state.EMU_Level = 1;
  game.after(1s, Map1_1_Use01Set04);
}

void Map1_1_Use01Set02(GameManager& game) {
  moveMonitor(game, "Map1_1_MM_Close");
  game.play(MachineSound::CoverMoves);
  game.after(1500ms, Map1_1_Use01Set03);
}

void Map1_1_Use01Set01(GameManager& game) {
  game.play(UiSound::Mechanism);
  game.play(kChipSound);
  game.after(1200ms, Map1_1_Use01Set02);
}

// The socket's button goes at once, so the chip cannot be set twice while the steps run. Power
// comes 300 + 1200 + 1500 = 3000 ms after the press, and the arrows return one second later.
void PushButton_Map1_1_Use01(GameManager& game) {
  game.hide(kModuleArrows, kChipSocketButton);
  game.play(UiSound::Catch);
  game.showBoth(kChip);
  game.animate(Map1_1_Use01Tip_ON, "CI_ListItem_Gat01");
  game.after(300ms, Map1_1_Use01Set01);
}

}  // namespace

void registerPowerStart(GameManager& game) {
  game.on({HANDLER(PushButton_Map1_1_MM_PowerON), HANDLER(Map1_1_MM_PowerON01), HANDLER(Map1_1_MM_PowerON02),
           HANDLER(PushButton_Map1_1_MM_LightON01), HANDLER(Map1_1_LightEwitchON01), HANDLER(PushButton_Map1_1_Use01),
           HANDLER(Map1_1_Use01Set01), HANDLER(Map1_1_Use01Set02), HANDLER(Map1_1_Use01Set03),
           HANDLER(Map1_1_Use01Set04)});
}

}  // namespace perigee
