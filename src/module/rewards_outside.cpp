/*
 * Builds the reward chains for the locks on the hull. The antenna and the joint share openHatch
 * and differ in the Hatch record that describes their doors, clips, arm and flag. The core module
 * and the cockpit have short chains that put up no blocker. The hatch and core module chains also
 * record in the state what has been unfolded or opened.
 */
#include "core/close_buttons.h"
#include "core/core_module.h"
#include "core/outside_animations.h"
#include "module/lock_table.h"
#include "module/reward_chains.h"

namespace perigee {
namespace {

constexpr Element kArmUnfolds = SE_BG[31];

/// A hatch of the hull, and the arm that unfolds from it.
struct Hatch {
  /// The lock's two objects in the close-up, and the hatch's button on the hull.
  std::array<Element, 3> spent;
  Element leftDoor;
  Element rightDoor;
  // Played on Map2_SAM_Move as the arm unfolds; the return clip follows on the same object 1.9 s
  // later.
  std::string_view turnClip;
  std::string_view returnClip;
  Element arm;
  // Each joint with its own clip. All are started in one step, so the order of the pairs sets no
  // timing.
  std::vector<std::pair<Element, std::string_view>> armClips;
  // A pointer to a State member, so the shared chain can set a different flag for each hatch.
  Flag unfolded;
};

Hatch antennaHatch() {
  // Designated initialisers must follow the order of the fields, so moving a field in Hatch means
  // moving it in both records.
  return {.spent = {CI_map2_5[9], CI_map2_5[10], map2_5[10]},
          .leftDoor = CI_AntennaHatch_L_Open,
          .rightDoor = CI_AntennaHatch_R_Open,
          .turnClip = "Map2_SAM_Stop_AntenaArm",
          .returnClip = "Map2_SAM_Back_toAntena",
          .arm = map2_SAM[13],
          .armClips = {{Map2_SAM_AnteArm01_Up, "Map2_Sam_AntenaArm01_ON"},
                       {Map2_SAM_AnteArm02_Up, "Map2_Sam_AntenaArm02_ON"},
                       {Map2_SAM_AnteArm03_Up, "Map2_Sam_AntenaArm03_ON"},
                       {Map2_SAM_AnteArm04_Up, "Map2_Sam_AntenaArm04_ON"},
                       {Map2_SAM_AnteArmL_ON, "Map2_Sam_AntenaArmL_ON"},
                       {Map2_SAM_AnteArmR_ON, "Map2_Sam_AntenaArmR_ON"}},
          .unfolded = &State::Flag1_TopArm_ON};
}

Hatch jointHatch() {
  return {.spent = {CI_map2_5[23], CI_map2_5[24], map2_5[12]},
          .leftDoor = CI_JointHatch_L_Open,
          .rightDoor = CI_JointHatch_R_Open,
          .turnClip = "Map2_Sam_Stop_JointArm",
          .returnClip = "Map2_SAM_Back_toJoint",
          .arm = map2_SAM[12],
          .armClips = {{Map2_SAM_JointArm01_Up, "Map2_SAM_JointArm01_ON"},
                       {Map2_SAM_JointArm02_Up, "Map2_SAM_JointArm02_ON"},
                       {Map2_SAM_JointArm03_Up, "Map2_SAM_JointArm03_ON"},
                       {Map2_SAM_JointArm04_Up, "Map2_SAM_JointArm04_ON"}},
          .unfolded = &State::Flag1_UnderJoint_ON};
}

// Takes 4.4 s: doors at 0.5 s, arm at 2.5 s, turn back at 4.4 s. The steps copy the hatch because
// the callers pass a temporary that is gone before the first of them runs.
RewardChain openHatch(const Hatch& hatch) {
  const auto hold = [](GameManager& game) {
    game.show(kPanelBlocker);
    // The chain closes the close-up itself in unfoldArm, so the player's own close button goes
    // first.
    game.hide(kHatchCloseButton);
  };
  const auto openDoors = [hatch](GameManager& game) {
    game.play(UiSound::StepDone);
    game.animate(hatch.leftDoor, "CI_Use02_1_HatchL_Open");
    game.animate(hatch.rightDoor, "CI_Use02_1_HatchR_Open");
    game.play(MachineSound::CoverMoves);
    for (const Element element : hatch.spent) game.hide(element);
  };
  const auto unfoldArm = [hatch](GameManager& game) {
    PushButton_Close_CI_Map2_5(game);
    game.hide(kOutsideArrows);
    game.animate(Map2_SAM_Move, hatch.turnClip);
    game.show(hatch.arm);
    for (const auto& [joint, clip] : hatch.armClips) game.animate(joint, clip);
    game.play(kArmUnfolds);
    // Set as the arm starts to move, 1.9 s before the blocker lifts and the arrows return.
    game.state.*hatch.unfolded = true;
  };
  const auto turnBack = [hatch](GameManager& game) {
    game.animate(Map2_SAM_Move, hatch.returnClip);
    game.play(UiSound::Notice);
    game.hide(kPanelBlocker);
    game.show(kOutsideArrows);
  };
  return {hold, {{500ms, openDoors}, {2s, unfoldArm}, {1900ms, turnBack}}};
}

}  // namespace

RewardChain raiseAntenna() { return openHatch(antennaHatch()); }

RewardChain deployJoint() { return openHatch(jointHatch()); }

RewardChain openCoreModule() {
  const auto open = [](GameManager& game) {
    game.play(MachineSound::HatchPressure);
    showCoreModuleDoor(game, true);
    game.state.Flag1_CoreM_HatchOpen = true;
  };
  // The second step just sounds, one second after the start (500 + 500 ms), when the door is
  // already shown open and its flag set.
  return {nothingElse, {{500ms, open}, {500ms, [](GameManager& game) { game.play(UiSound::StepDone); }}}};
}

RewardChain wakeCockpit() {
  static constexpr Element kOpener = CI_map2_8[6];
  static constexpr ElementRange kScanOffer = CI_map2_8.range(7, 8);
  const auto wake = [](GameManager& game) {
    game.play(UiSound::StepDone);
    game.hide(kOpener);
    game.show(kScanOffer);
  };
  return {nothingElse, {{500ms, wake}}};
}

}  // namespace perigee
