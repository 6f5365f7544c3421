/*
 * Builds the chains that run when a lock inside the module is solved. Each function does nothing
 * to the game itself but returns a first action and timed steps for later. Chains that hold the
 * module do so in the first action and release it in the last step, so they must run to their end
 * or the blocker stays up. The steps run after the function that built them has returned, so they
 * use static constants or captured copies.
 */
#include "core/care_wall.h"
#include "core/module_animations.h"
#include "core/power_wall.h"
#include "module/hold.h"
#include "module/reward_chains.h"

namespace perigee {
namespace {

void playUnitStarts(GameManager& game) {
  game.play(UiSound::Mechanism);
  game.play(UiSound::StepDone);
}

}  // namespace

// The first step hides the page's controls, and they return with the awake picture one second
// later, so the page cannot be worked while the chip still sleeps.
RewardChain wakeChip() {
  static constexpr Element kPage = CI_Items[10];
  static constexpr Element kPageControls = CI_Items[8];
  static constexpr Element kLockMark = CI_Items[86];
  static constexpr Element kAsleep = CI_Items[11];
  static constexpr Element kAwake = CI_Items[12];
  const auto showPage = [](GameManager& game) {
    game.hide(kLockMark, kPageControls);
    game.show(CI_Items[0], kPage);
  };
  const auto wake = [](GameManager& game) {
    game.play(UiSound::StepDone);
    game.hide(kAsleep);
    game.show(kAwake, kPageControls);
    game.show(CI_Items[85], CI_Items[19]);  // the marks of an item not yet used
    // The socket and its button appear in the same step as this flag, so this chain never offers
    // the socket for a sleeping chip.
    game.state.flag_Item01_OnOff = true;
    game.show(power_wall::kChipSocket, power_wall::kChipSocketButton);
  };
  return {showPage, {{1s, wake}}};
}

RewardChain startEvaUnit() {
  using namespace eva_wall;
  static constexpr Element kSolvedMark = map1_2[33];
  static constexpr Element kFlash = map1_2[24];
  const auto closeCovers = [](GameManager& game) {
    game.hide(kLockSignal, kLockButton);
    game.show(kSolvedMark);
    // settle releases the hold two seconds later and must name the same blocker.
    holdModule(game, kRoomBlocker);
    moveCovers(game, "Close");
  };
  const auto switchOn = [](GameManager& game) {
    playUnitStarts(game);
    game.show(kFlash, kMonitorButton, kMonitorScreen, kModuleOnMonitor, kCoverLampOn);
    game.show(Map1_2_EVAM_Truss_R01, Map1_2_EVAM_Truss_L01, map1_2[kEmuPictures.first]);
    // A bar screen is shown as a pair: its own element and the one at the next index.
    for (const Element screen : kBarScreens) game.show(map1_2.range(screen.index, screen.index + 1));
    game.hide(kCoverLampOff);
  };
  const auto settle = [](GameManager& game) {
    game.hide(kFlash);
    releaseModule(game, kRoomBlocker);
  };
  return {closeCovers, {{1s, switchOn}, {1s, settle}}};
}

RewardChain startCareCapsule() {
  using namespace care_wall;
  static constexpr Element kFlash = map1_3[7];
  const auto closeCover = [](GameManager& game) {
    game.hide(kLockSignal, kLockButton);
    holdModule(game, kRoomBlocker);
    game.animate(Map1_3_Ans03Cover_PowON, "Map1_3_Ans03Cover_Close");
  };
  const auto switchOn = [](GameManager& game) {
    playUnitStarts(game);
    game.show(kCapsuleGlow, kFlash, kCapsuleButton, Map1_3_L_Light_ON, Map1_3_R_Light_ON);
    game.animate({Map1_3_L_Light_ON, Map1_3_R_Light_ON}, "Map1_3_BULight_PowerON");
    game.show(kCleanSocket.lamp, kCleanSocket.button);
  };
  // The flash lasts one second, the delay between switchOn and this step.
  const auto settle = [](GameManager& game) {
    game.hide(kFlash);
    releaseModule(game, kRoomBlocker);
  };
  return {closeCover, {{1s, switchOn}, {1s, settle}}};
}

RewardChain startMealMaker() {
  using namespace life_wall;
  static constexpr Element kFlash = map1_4[70];
  const auto uncoverSockets = [](GameManager& game) {
    game.hide(kLockSignal, kLockButton);
    game.hideBoth(kLockHousing, kMakerAsleep);
    game.showBoth(kSockets);
    // Held for 1.5 s here, since the first delay is 500 ms where the EVA unit and the care capsule
    // wait a full second.
    holdModule(game, kRoomBlocker);
  };
  const auto switchOn = [](GameManager& game) {
    game.showBoth(kMonitors[0].screen(), kMonitors[0].menu());
    game.show(kFlash, kMakerButton, kSocketsButton, kLeftGaugeGlow, kRightGaugeGlow);
    game.animate({Map1_4_MM_LMGauge_Ef_ON, Map1_4_MM_RMGauge_Ef_ON}, "Map1_4_Gauge_Ef_PowON");
    game.showBoth(kLeftLamp, kRightLamp);
    game.animate({Map1_4_MM_LLight_PowON, Map1_4_MM_RLight_PowON}, "Map1_PowerON_01");
  };
  const auto settle = [](GameManager& game) {
    // The starting sounds come as the flash ends, not with it as in the other two units.
    playUnitStarts(game);
    game.hide(kFlash);
    releaseModule(game, kRoomBlocker);
  };
  return {uncoverSockets, {{500ms, switchOn}, {1s, settle}}};
}

/// A socket or a box only lights up: the player opens it with a further tap.
RewardChain lightUp(Element lamp) {
  // The lamp is captured by copy, because the parameter is gone by the time the step runs.
  const auto light = [lamp](GameManager& game) {
    game.play(UiSound::StepDone);
    game.show(lamp);
  };
  return {nothingElse, {{500ms, light}}};
}

// Runs for three seconds: the cover starts to move at 500 ms, and its frame goes and the blocker
// lifts 2500 ms after that. The steps copy the panel, but the clip is a view, so its text must
// stay alive until the cover moves; a string literal does.
RewardChain openArmCover(const eva_wall::ArmPanel& arm, std::string_view clip) {
  const auto hold = [=](GameManager& game) {
    holdModule(game, kPanelBlocker);
    game.hide(arm.lockButton());
  };
  const auto open = [=](GameManager& game) {
    game.play(UiSound::StepDone);
    game.show(arm.unlockedMark(), arm.switchPlate(), arm.switchOnManual());
    game.hide(arm.lockMark());
    game.animate(arm.cover(), clip);
    game.play(MachineSound::CoverMoves);
  };
  const auto settle = [=](GameManager& game) {
    game.hide(arm.coverFrame());
    releaseModule(game, kPanelBlocker);
  };
  return {hold, {{500ms, open}, {2500ms, settle}}};
}

RewardChain offerMenus(const MenuGroup& group, const life_wall::MenuMonitor& monitor) {
  // Group and monitor are copied into the step. The group must have a lock mark, since the step
  // reads through it.
  const auto offer = [=](GameManager& game) {
    game.play(UiSound::StepDone);
    game.hide(*group.lockMark);
    game.show(group.buttons, group.label);
    game.hideBoth(monitor.lockMark());
    game.showBoth(monitor.screen(), monitor.menu());
  };
  return {nothingElse, {{500ms, offer}}};
}

}  // namespace perigee
