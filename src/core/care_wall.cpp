/*
 * Draws the care capsule's wall from the game state. display rebuilds it on arrival and adds the
 * lock, which may start a sound and a timed step; showProgress draws the rest and starts neither.
 * Power and flag_Ans03 decide between the lock and the running unit, while PU_Level decides which
 * sockets and boxes are on offer.
 */
#include "core/care_wall.h"

#include "core/flag_families.h"
#include "core/floating_parts.h"

namespace perigee::care_wall {
namespace {

constexpr Element kLevel3Mark = map1_3[16];
constexpr Element kRightDoorCartridge = map1_3[77];
/// The right box's door gives: Olly is at hand with his oil, or has seen to it.
constexpr Element kRightBoxFree = map1_3[70];
/// By care function: the socket's cartridge has been found.
constexpr Element kCartridgesAtHand[] = {map1_3[22], map1_3[32], map1_3[42], map1_3[52]};

void offer(GameManager& game, const Opener& opener, bool offered) {
  game.setShown(opener.lamp, offered);
  game.setShown(opener.button, offered);
}

// A cover that is already open just takes its open pose; one that is ready opens with a sound and
// a follow-up step after 100 ms; otherwise nothing is drawn, not even the lock's signal and
// button.
void showLock(GameManager& game) {
  if (game.state.Flag_BodyUnit_Ans03Cover_Open) {
    game.animate(Map1_3_Ans03Cover_PowON, "Map1_3_Ans03Cover_StopOpen");
  } else if (game.state.Flag_BodyUnit_Ready) {
    game.animate(Map1_3_Ans03Cover_PowON, "Map1_3_Ans03Cover_Open");
    game.play(MachineSound::CoverMoves);
    game.after(100ms, "Ans03Cover_Open01");
  } else {
    return;
  }
  game.show(kLockSignal, kLockButton);
}

void showRunningUnit(GameManager& game) {
  game.hide(kLockSignal, kLockButton);
  game.show(kCapsuleGlow, kCapsuleButton);
  offer(game, kCleanSocket, !game.state.Flag1_CleanFunction);
  for (std::size_t function = 0; function < kCareFunctionFlags.size(); ++function) {
    if (game.state.*kCareFunctionFlags[function]) game.show(kInstalledMarks[function]);
  }
}

void showWhatTheLevelPowers(GameManager& game) {
  const State& state = game.state;
  // Each return cuts the list at the level reached: level 2 gets the sleep socket, both boxes and
  // the relax socket, but not the all-in-one socket.
  if (state.PU_Level < 1) return;
  offer(game, kSleepSocket, !(state.flag_Ans06 && state.Flag1_SleepFunction));
  if (state.flag_Ans06 && !state.Flag1_SleepFunction) game.show(Map1_3_LCover02_Unlock);
  if (state.PU_Level < 2) return;
  offer(game, kLeftBox, true);
  offer(game, kRightBox, true);
  // With flag_Item03 alone both marks show. Once flag_Use03 is set, the request for oil goes and
  // kRightBoxFree stays. With neither flag both are hidden.
  game.setShown(kRightBoxFree, state.flag_Item03 || state.flag_Use03);
  game.setShown(kRightBoxWantsOil, state.flag_Item03 && !state.flag_Use03);
  offer(game, kRelaxSocket, !state.Flag1_RelaxFunction);
  if (state.flag_Ans11 && !state.Flag1_RelaxFunction) game.show(Map1_3_RCover01_Unlock);
  if (state.PU_Level < 3) return;
  offer(game, kAllInOneSocket, !state.Flag1_ALLFunction);
  game.show(kLevel3Mark);
}

}  // namespace

void showStock(GameManager& game) { game.setShown(kRightDoorCartridge, !game.state.Flag_CareCTG_Aroma_Get); }

void showCartridgesAtHand(GameManager& game) {
  for (std::size_t socket = 0; socket < kCareCartridgeFlags.size(); ++socket) {
    game.setShown(kCartridgesAtHand[socket], game.state.*kCareCartridgeFlags[socket]);
  }
}

void showProgress(GameManager& game) {
  // Stock and found cartridges do not depend on the power, so they are drawn in the dark as well.
  showStock(game);
  showCartridgesAtHand(game);
  if (game.state.Flag0_Power_ON && game.state.flag_Ans03) showRunningUnit(game);
  showWhatTheLevelPowers(game);
  if (game.state.Flag0_Pow_LvMax) {
    game.animate({Map1_3_L_Light_Lv04, Map1_3_R_Light_Lv04}, "Map1_3_Light_Eye01");
    game.show(kFullPowerMark);
  }
}

void display(GameManager& game) {
  showFloatingParts(game, {&kCareLeftLight, &kCareRightLight, &kSoapCartridge});
  if (game.state.Flag0_Power_ON && !game.state.flag_Ans03) showLock(game);
  showProgress(game);
}

}  // namespace perigee::care_wall
