/*
 * Docks the core module in timed steps: the tap holds input and closes the clamp, a sound follows
 * after 1 s, and 1.5 s later input returns with clamp and module at rest. holdCoreModule gives
 * area_props.cpp the same closed clamp for a module docked earlier.
 */
#include "spacewalk/core_joint.h"

#include "core/core_module.h"
#include "spacewalk/character.h"

// The clamp at the end of the joint arm takes hold of the core module.
namespace perigee {
namespace {

constexpr Element kDockingSound = SE_BG[33];

void animateClamp(GameManager& game, const std::string& action) {
  game.animate(Map2_SAM_JointC_ON, "Map2_SAM_JointC_" + action);
  game.animate(Map2_SAM_JointL_ON, "Map2_SAM_JointL_" + action);
  game.animate(Map2_SAM_JointR_ON, "Map2_SAM_JointR_" + action);
}

void map2_8_CoreMAttach_2(GameManager& game) {
  game.play(UiSound::StepDone);
  releaseInput(game);
  holdCoreModule(game);
  game.animate(Map2_SAM_CoreM_ON, "Map2_8_CoreM_Stop");
}

void map2_8_CoreMAttach_1(GameManager& game) {
  game.play(kDockingSound);
  game.after(1500ms, map2_8_CoreMAttach_2);
}

void PushButton_map2_8_CoreM_Attach(GameManager& game) {
  holdInput(game);
  game.hide(kLooseCoreModule);
  animateClamp(game, "Attach");
  showCoreModulePower(game);  // asleep, and waiting for the power
  game.animate(Map2_SAM_CoreM_ON, "Map2_8_CoreM_Joint01");
  // Recorded at the tap, not after the 2.5 s sequence, so setUpCoreArea counts the module as
  // joined from here on.
  game.state.Flag1_CoreM_Attach = true;
  game.play(UiSound::Mechanism);
  game.after(1s, map2_8_CoreMAttach_1);
}

}  // namespace

void holdCoreModule(GameManager& game) { animateClamp(game, "Hold"); }

void registerCoreJoint(GameManager& game) {
  game.on({HANDLER(PushButton_map2_8_CoreM_Attach), HANDLER(map2_8_CoreMAttach_1), HANDLER(map2_8_CoreMAttach_2)});
}

}  // namespace perigee
