#include "spacewalk/coming_back.h"

#include "core/module_animations.h"
#include "core/music.h"
#include "core/room_display.h"
#include "spacewalk/character.h"
#include "spacewalk/going_out.h"

// The end of every spacewalk, whether the moves ran out or the player chose to go in.
namespace perigee {
namespace {

constexpr Element kHeartSpent = map1_H[21];

/// However short it was, a spacewalk leaves the character hungry, grubby, sleepy and tense. Says whether a heart went.
bool takeToll(State& state) {
  state.Flag_Body_Clean = state.Flag_Body_Refresh = state.Flag_Body_Relax = false;
  if (state.Life_Stamina < 1) return false;
  --state.Life_Stamina;
  return true;
}

void Back_Map1_H1_04(GameManager& game) {
  game.hide(Map1_H_GoEVA_Cha, kAirlockFade, kTravelGuard);
  game.animate(Map1_H_EMUnit01, "Map1_H_EMUnitOFF");
  BGMCtrl(game);
}

void Back_Map1_H1_03(GameManager& game) {
  game.animate(Map1_H_Move01, "Stop_Map1_H1");
  game.state.MapNo = MAP_1_H1;
  DisplayMap(game);
  game.play(MachineSound::HatchCloses);
  game.animate(Map1_Hatch_Move, "Map1_H_HatchOpen");
  game.play(MachineSound::CoverMoves);
  game.after(300ms, HatchPressSE);
  animateCounters(game, "Text_Stop_01");
  game.after(1s, Back_Map1_H1_04);
  game.state.inModule = true;
  game.state.inSpace = false;
  // The heart is seen to leave once the fade lifts, as the character leaves the airlock.
  game.setShown(kHeartSpent, takeToll(game.state));
  // Whichever way the walk ended, what it brought in and what it cost are kept, so that an app killed now does not
  // lose it (the monitor's button saves only as the walk ends, and running out of moves did not save at all).
  game.after(100ms, MakeSavePoint);
}

void Back_Map1_H1_02(GameManager& game) {
  game.hide(kCharacter, kFigure, kEnteringHatch, kOutOfMovesOverlay, kAirlockIdle);
  game.show(kFaceInAirlock, kAirlockFade, kAirlockSealed, kAirlockInUse);
  game.after(1s, Back_Map1_H1_03);
}

}  // namespace

void Back_Map1_H1_01(GameManager& game) {
  game.show(kCharacter, kEnteringHatch);
  game.hide(kFloatingIdle);
  showFigure(game, true);
  game.animate(Map2_SAM_Move, "Map2_SAM_End01");
  if (!game.state.Flag1_PowOFF_AllAttach) game.animate(Map2_PowOffDeb_ON, "Map2_5_PowOffDeb_End");
  if (item2Adrift(game.state)) game.animate(Map2_5_Deb_Item02_ON, "Map2_5_PowOffDeb_End");
  game.after(2s, Back_Map1_H1_02);
}

void registerComingBack(GameManager& game) {
  game.on({HANDLER(Back_Map1_H1_01), HANDLER(Back_Map1_H1_02), HANDLER(Back_Map1_H1_03), HANDLER(Back_Map1_H1_04)});
}

}  // namespace perigee
