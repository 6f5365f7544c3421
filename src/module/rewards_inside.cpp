#include "core/module_animations.h"
#include "module/reward_chains.h"

namespace perigee {
namespace {

void holdModule(GameManager& game, Element blocker) {
  game.hide(kModuleArrows);
  game.show(blocker);
}

void releaseModule(GameManager& game, Element blocker) {
  game.show(kModuleArrows);
  game.hide(blocker);
}

void playUnitStarts(GameManager& game) {
  game.play(UiSound::Mechanism);
  game.play(UiSound::StepDone);
}

}  // namespace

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
    game.state.flag_Item01_OnOff = true;
    game.show(map1_1[60], map1_1[62]);  // its place on the power unit
  };
  return {showPage, {{1s, wake}}};
}

RewardChain startEvaUnit() {
  static constexpr Element kFlash = map1_2[24];
  const auto closeCovers = [](GameManager& game) {
    game.hide(map1_2[21], map1_2[32]);  // the opener
    game.show(map1_2[33]);
    holdModule(game, kRoomBlocker);
    game.animate(Map1_2_CoverT_Move, "Map1_2_TCover_Close");
    game.animate(Map1_2_CoverB_Move, "Map1_2_BCover_Close");
  };
  const auto switchOn = [](GameManager& game) {
    playUnitStarts(game);
    game.show(kFlash);
    for (const int livePart : {22, 5, 6, 7, 11, 63, 72, 73, 82, 83, 30}) game.show(map1_2[livePart]);
    game.hide(map1_2[29]);
  };
  const auto settle = [](GameManager& game) {
    game.hide(kFlash);
    releaseModule(game, kRoomBlocker);
  };
  return {closeCovers, {{1s, switchOn}, {1s, settle}}};
}

RewardChain startCareCapsule() {
  static constexpr Element kFlash = map1_3[7];
  const auto closeCover = [](GameManager& game) {
    game.hide(map1_3[9], map1_3[18]);  // the opener
    holdModule(game, kRoomBlocker);
    game.animate(Map1_3_Ans03Cover_PowON, "Map1_3_Ans03Cover_Close");
  };
  const auto switchOn = [](GameManager& game) {
    playUnitStarts(game);
    game.show(map1_3[8], kFlash, map1_3[10], Map1_3_L_Light_ON, Map1_3_R_Light_ON);
    game.animate({Map1_3_L_Light_ON, Map1_3_R_Light_ON}, "Map1_3_BULight_PowerON");
    game.show(map1_3[23], map1_3[25]);  // the first socket
  };
  const auto settle = [](GameManager& game) {
    game.hide(kFlash);
    releaseModule(game, kRoomBlocker);
  };
  return {closeCover, {{1s, switchOn}, {1s, settle}}};
}

RewardChain startMealMaker() {
  static constexpr Element kFlash = map1_4[70];
  const auto uncoverSockets = [](GameManager& game) {
    game.hide(map1_4[49], map1_4[11]);  // the opener
    game.hideBoth(map1_4[19], map1_4[16]);
    game.showBoth(map1_4[20]);
    holdModule(game, kRoomBlocker);
  };
  const auto switchOn = [](GameManager& game) {
    game.showBoth(map1_4[41], map1_4[42]);  // the first menu group
    game.show(kFlash, map1_4[17], map1_4[33], Map1_4_MM_LMGauge_Ef_ON, Map1_4_MM_RMGauge_Ef_ON);
    game.animate({Map1_4_MM_LMGauge_Ef_ON, Map1_4_MM_RMGauge_Ef_ON}, "Map1_4_Gauge_Ef_PowON");
    game.showBoth(map1_4[12], map1_4[14]);  // the lamps
    game.animate({Map1_4_MM_LLight_PowON, Map1_4_MM_RLight_PowON}, "Map1_PowerON_01");
  };
  const auto settle = [](GameManager& game) {
    playUnitStarts(game);
    game.hide(kFlash);
    releaseModule(game, kRoomBlocker);
  };
  return {uncoverSockets, {{500ms, switchOn}, {1s, settle}}};
}

/// A socket or a box only lights up: the player opens it with a further tap.
RewardChain lightUp(Element lamp) {
  const auto light = [lamp](GameManager& game) {
    game.play(UiSound::StepDone);
    game.show(lamp);
  };
  return {nothingElse, {{500ms, light}}};
}

/// The elements of the EVA unit's two arm bays lie in the same order, from `bay` on.
RewardChain openArmCover(int bay, Element cover, std::string_view clip) {
  const ElementRange autoSwitch = map1_2.range(bay, bay + 1);
  const Element coverGroup = map1_2[bay + 5];
  const Element unlockedLamp = map1_2[bay + 7];
  const Element lockMark = map1_2[bay + 8];
  const Element opener = map1_2[bay + 9];
  const auto hold = [=](GameManager& game) {
    holdModule(game, kPanelBlocker);
    game.hide(opener);
  };
  const auto open = [=](GameManager& game) {
    game.play(UiSound::StepDone);
    game.show(unlockedLamp, autoSwitch);
    game.hide(lockMark);
    game.animate(cover, clip);
    game.play(MachineSound::CoverMoves);
  };
  const auto settle = [=](GameManager& game) {
    game.hide(coverGroup);
    releaseModule(game, kPanelBlocker);
  };
  return {hold, {{500ms, open}, {2500ms, settle}}};
}

RewardChain offerMenus(const MenuGroup& group) {
  const auto offer = [group](GameManager& game) {
    game.play(UiSound::StepDone);
    game.hide(group.lockMark);
    game.show(group.menus, group.light);
    game.hideBoth(group.wallLockMark);
    for (const Element lamp : group.wallLamps) game.showBoth(lamp);
  };
  return {nothingElse, {{500ms, offer}}};
}

}  // namespace perigee
