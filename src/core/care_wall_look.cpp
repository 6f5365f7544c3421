/*
 * Draws the care unit's wall from flags and power level, through element constants private to this
 * unit. showCareWall places the floating parts, then the lock if it is due, then calls
 * showCareUnitProgress, which can also run by itself to bring the wall up to date with no sound or
 * timed step.
 */
#include "core/flag_families.h"
#include "core/floating_parts.h"
#include "core/wall_looks.h"

namespace perigee {
namespace {

constexpr Element kCapsuleGlow = map1_3[8];
constexpr Element kLockSignal = map1_3[9];
constexpr Element kCapsuleButton = map1_3[10];
/// By care function.
constexpr Element kInstalledMarks[] = {map1_3[11], map1_3[12], map1_3[13], map1_3[14]};
constexpr Element kFullPowerMark = map1_3[15];
constexpr Element kLevel3Mark = map1_3[16];
constexpr Element kLockButton = map1_3[18];
constexpr Element kSleepSocketUnlocked = map1_3[34];
constexpr Element kRelaxSocketUnlocked = map1_3[44];

/// The lamp and the button of a socket or box that is waiting to be opened.
struct Opener {
  Element lamp;
  Element button;
};

// In each pair the button's index is the lamp's plus two. The sockets' lamps are ten apart, from
// 23 to 53, but the boxes' are at 62 and 72, so one formula does not cover them all.
constexpr Opener kCleanSocket{map1_3[23], map1_3[25]};
constexpr Opener kSleepSocket{map1_3[33], map1_3[35]};
constexpr Opener kRelaxSocket{map1_3[43], map1_3[45]};
constexpr Opener kAllInOneSocket{map1_3[53], map1_3[55]};
constexpr Opener kLeftBox{map1_3[62], map1_3[64]};
constexpr Opener kRightBox{map1_3[72], map1_3[74]};

void offer(GameManager& game, const Opener& opener, bool offered) {
  game.setShown(opener.lamp, offered);
  game.setShown(opener.button, offered);
}

void showLock(GameManager& game) {
  // The open flag is tested first, so a cover that has opened does not play its opening, sound and
  // timed step again.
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
  // Takes down what showLock put up, since progress can be redrawn on a wall that still shows the
  // lock.
  game.hide(kLockSignal, kLockButton);
  game.show(kCapsuleGlow, kCapsuleButton);
  offer(game, kCleanSocket, !game.state.Flag1_CleanFunction);
  for (std::size_t function = 0; function < kCareFunctionFlags.size(); ++function) {
    if (game.state.*kCareFunctionFlags[function]) game.show(kInstalledMarks[function]);
  }
}

void showWhatTheLevelPowers(GameManager& game) {
  const State& state = game.state;
  if (state.PU_Level < 1) return;
  // flag_Ans06 alone leaves the socket on offer and adds the unlocked mark below; with
  // Flag1_SleepFunction set as well, the offer ends.
  offer(game, kSleepSocket, !(state.flag_Ans06 && state.Flag1_SleepFunction));
  if (state.flag_Ans06 && !state.Flag1_SleepFunction) game.show(kSleepSocketUnlocked);
  if (state.PU_Level < 2) return;
  offer(game, kLeftBox, true);
  offer(game, kRightBox, true);
  offer(game, kRelaxSocket, !state.Flag1_RelaxFunction);
  if (state.flag_Ans11 && !state.Flag1_RelaxFunction) game.show(kRelaxSocketUnlocked);
  if (state.PU_Level < 3) return;
  offer(game, kAllInOneSocket, !state.Flag1_ALLFunction);
  game.show(kLevel3Mark);
}

}  // namespace

void showCareUnitProgress(GameManager& game) {
  if (game.state.Flag0_Power_ON && game.state.flag_Ans03) showRunningUnit(game);
  showWhatTheLevelPowers(game);
  // The full-power look hangs on this flag and not on PU_Level.
  if (game.state.Flag0_Pow_LvMax) {
    game.animate({Map1_3_L_Light_Lv04, Map1_3_R_Light_Lv04}, "Map1_3_Light_Eye01");
    game.show(kFullPowerMark);
  }
}

void showCareWall(GameManager& game) {
  showFloatingParts(game, {&kCareLeftLight, &kCareRightLight, &kSoapCartridge});
  // showCareUnitProgress wants flag_Ans03 set and this wants it unset, so one visit never draws
  // both the lock and the running unit.
  if (game.state.Flag0_Power_ON && !game.state.flag_Ans03) showLock(game);
  showCareUnitProgress(game);
}

}  // namespace perigee
