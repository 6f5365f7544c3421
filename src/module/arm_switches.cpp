#include "core/eva_wall_look.h"
#include "module/eva_unit.h"

namespace perigee {
namespace {

constexpr Element kArmsManualAlertOnWall = map1_2[38];

void ArmsAutoCheck01(GameManager& game) {
  if (!armsAutomatic(game.state)) return;
  game.hide(kArmsManualSign, kArmsManualAlertOnWall);
  // With power enough, the core module's notice is due at once.
  showEvaWallMonitor(game);
}

void registerSwitch(GameManager& game, const ArmPanel& arm, const std::string& side) {
  const std::string step = "Map1_2_" + side + "Arm_ChangeAuto_";
  game.on("PushButton_map1_2_" + side + "Arm_ChangAuto", [&game, arm, step] {
    game.show(kPanelBlocker, arm.switchOnAuto());
    game.hide(kModuleArrows, arm.switchOnManual());
    game.play(UiSound::Tap);
    game.state.*arm.automatic = true;
    game.after(2500ms, step + "1");
  });
  game.on(step + "1", [&game, arm, step, side] {
    game.show(arm.automaticLamp(), arm.coverFrame(), arm.cover(), arm.unlockedMark());
    game.hide(arm.lock());
    game.animate(arm.cover(), "Map1_2_" + side + "Cover_Close");
    game.play(MachineSound::CoverMoves);
    game.after(1s, step + "2");
  });
  game.on(step + "2", [&game, arm, step] {
    game.play(UiSound::Mechanism);
    game.hide(arm.unlockedMark(), arm.switchPlate());
    game.after(500ms, step + "3");
    ArmsAutoCheck01(game);
  });
  game.on(step + "3", [&game] {
    game.play(UiSound::StepDone);
    game.hide(kPanelBlocker);
    game.show(kModuleArrows);
  });
}

}  // namespace

void registerArmSwitches(GameManager& game) {
  game.on({HANDLER(ArmsAutoCheck01)});
  registerSwitch(game, kArmPanels[0], "L");
  registerSwitch(game, kArmPanels[1], "R");
}

}  // namespace perigee
