/*
 * Switches an arm from manual to automatic in a timed sequence, written once for both sides. The
 * button holds the module and sets the flag; three named steps then show the lamp and close the
 * cover, remove the switch plate, and release the module, four seconds after the press.
 */
#include "core/eva_wall.h"
#include "module/eva_unit.h"
#include "module/hold.h"

namespace perigee {
namespace {

using namespace eva_wall;

void ArmsAutoCheck01(GameManager& game) {
  // Runs after either arm's switch, but changes nothing until the state counts the arms as
  // automatic.
  if (!armsAutomatic(game.state)) return;
  game.hide(kArmsManualSign, kArmsManualAlert);
  // With power enough, the core module's notice is due at once.
  showMonitor(game);
}

void registerSwitch(GameManager& game, const ArmPanel& arm, const std::string& side) {
  const std::string step = "Map1_2_" + side + "Arm_ChangeAuto_";
  // `arm` and `step` are captured by value, because `step` is a local that is gone long before the
  // button is pressed.
  game.on("PushButton_map1_2_" + side + "Arm_ChangAuto", [&game, arm, step] {
    holdModule(game, kPanelBlocker);
    game.hide(arm.switchOnManual());
    game.show(arm.switchOnAuto());
    game.play(UiSound::Tap);
    // Set before the steps run, so that the check in step 2 already counts this arm.
    game.state.*arm.automatic = true;
    game.after(2500ms, step + "1");
  });
  game.on(step + "1", [&game, arm, step, side] {
    game.show(arm.automaticLamp(), arm.coverFrame(), arm.cover(), arm.unlockedMark());
    game.hide(arm.lockMark(), arm.lockButton());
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
    releaseModule(game, kPanelBlocker);
  });
}

}  // namespace

void registerArmSwitches(GameManager& game) {
  game.on({HANDLER(ArmsAutoCheck01)});
  registerSwitch(game, kArmPanels[0], "L");
  registerSwitch(game, kArmPanels[1], "R");
}

}  // namespace perigee
