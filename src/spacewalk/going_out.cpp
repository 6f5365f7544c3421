/*
 * Leads the character from the airlock to open space as a chain of timed steps. After the Yes, the
 * hatch closes, the airlock is sealed and fades, and `GoEVA04` swaps the module for the exterior
 * area 5.5 seconds later. `StartEVA01` grants the moves, while `StartEVA_Chara01` and
 * `StartEVA_Chara02` bring the character out of the hatch and into the idle float. The travel
 * guard goes up at the Yes and comes down in `StartEVA_Chara02`.
 */
#include "spacewalk/going_out.h"

#include "core/flag_families.h"
#include "core/module_animations.h"
#include "core/music.h"
#include "core/outside_display.h"
#include "core/outside_grid.h"
#include "core/room_display.h"
#include "spacewalk/area_props.h"
#include "spacewalk/character.h"
#include "spacewalk/flight.h"
#include "spacewalk/wings.h"

// From the button under the hatch until the character floats beside the module.
namespace perigee {
namespace {

constexpr Element kCheckPanel = CI_UnitCheck[0];
constexpr Element kCheckPage = CI_UnitCheck[5];
constexpr ElementRange kLevelRows = CI_UnitCheck.range(6, 10);
constexpr ElementRange kModuleMusic = BGM_obj.range(1, 6);
constexpr Element kSuitUpSound = SE_BG[3];

// Indexed by `EMU_Level`: level 2 grants 5 moves. `isEmuLevel` must hold before the lookup.
constexpr int kMovesByLevel[] = {0, 3, 5, 7, 10};

void StartEVA_Chara02(GameManager& game) {
  game.hide(kLeavingHatch, kTravelGuard);
  game.show(kFloatingIdle);
  animateCounters(game, "Text_Stop_01");
  ActLimCountCheck(game);
  game.state.EVA_Cha_Display = true;
}

void StartEVA01(GameManager& game) {
  State& state = game.state;
  // Without a level, the old allowance stays and no arrows are shown, yet the character still
  // counts as being in space.
  if (isEmuLevel(state.EMU_Level)) {
    state.ActivityLimit = kMovesByLevel[state.EMU_Level];
    showOutsideArrows(game, kExteriorArea);
  }
  state.inSpace = true;
}

// Shows the drifting group unless every paddle is fitted, and within it only those paddles whose
// own flag is unset.
void releaseSystemPaddles(GameManager& game) {
  game.setShown(Map2_PowOffDeb_ON, !game.state.Flag1_PowOFF_AllAttach);
  if (game.state.Flag1_PowOFF_AllAttach) return;
  game.animate(Map2_PowOffDeb_ON, "Map2_5_PowOffDeb_Start");
  for (const SystemPaddle& paddle : kCornerPaddles) game.setShown(paddle.loose, !(game.state.*paddle.attached));
}

void StartEVA_Chara01(GameManager& game) {
  game.hide(kFaceInAirlock);
  game.show(kCharacter, kLeavingHatch);
  showFigure(game, true);
  game.animate(Map2_SAM_Move, "Map2_SAM_Start01");
  game.after(2200ms, StartEVA_Chara02);
  if (game.state.Flag1_SysPow_Start) releaseSystemPaddles(game);
  game.setShown(Map2_5_Deb_Item02_ON, item2Adrift(game.state));
  if (item2Adrift(game.state)) game.animate(Map2_5_Deb_Item02_ON, "Map2_5_PowOffDeb_Start");
}

void SpaceBGMStart(GameManager& game) { game.show(kSpaceMusic); }

void GoEVA05(GameManager& game) { game.hide(kAirlockFade); }

/// The room display opens the exterior hatch and schedules the character's way out.
void GoEVA04(GameManager& game) {
  // The area and `MapNo` are prepared first because `DisplayMap` is given only `game` and must
  // find the new room there.
  setUpArea(game, kExteriorArea);
  map2_SAM_AttachCheck(game);
  game.hide(kModuleMusic);
  clearAll(game.state, kHatchFlags);
  game.state.MapNo = MAP_2_5;
  DisplayMap(game);
  game.after(1s, GoEVA05);
  game.after(3s, SpaceBGMStart);
}

void GoEVA03(GameManager& game) {
  game.hide(kAirlockIdle);
  game.show(kAirlockInUse, kAirlockFade);
  game.after(1s, GoEVA04);
}

void GoEVA02(GameManager& game) {
  game.show(kAirlockSealed);
  game.play(UiSound::Mechanism);
  game.after(500ms, GoEVA03);
}

void HatchCloseSE(GameManager& game) { game.play(MachineSound::HatchCloses); }

void GoEVA01(GameManager& game) {
  game.animate(Map1_Hatch_Move, "Map1_H_HatchClose");
  game.play(MachineSound::CoverMoves);
  game.after(2s, HatchCloseSE);
  // Falls 200 ms after the hatch shuts, and both sounds come before the airlock is sealed at 3 s.
  game.after(2200ms, HatchPressSE);
  game.after(3s, GoEVA02);
}

void PushButton_Map1_H_GoEVA_Yes01(GameManager& game) {
  game.play(UiSound::Tap);
  game.hide(kCheckPanel, kCheckPage, kModuleArrows);
  game.show(kTravelGuard, Map1_H_GoEVA_Cha);
  game.animate(Map1_H_GoEVA_Cha, "Map1_H_ChaON");
  game.animate(Map1_H_EMUnit01, "Map1_H_EMUnitON");
  game.play(kSuitUpSound);
  game.after(1s, GoEVA01);
  // Runs before `GoEVA01`, so the save falls before the hatch moves.
  game.after(100ms, MakeSavePoint);
}

void PushButton_Map1_H_GoEVA01(GameManager& game) {
  game.hide(kGoEvaButton);
  game.play(UiSound::Open);
  game.show(kCheckPanel, kCheckPage);
  // Level 0 shows row 6 and level 4 row 10.
  if (isEmuLevel(game.state.EMU_Level)) game.showOnly(kLevelRows, kLevelRows.first + game.state.EMU_Level);
}

}  // namespace

void HatchPressSE(GameManager& game) { game.play(MachineSound::HatchPressure); }

void registerGoingOut(GameManager& game) {
  game.on({HANDLER(PushButton_Map1_H_GoEVA01), HANDLER(PushButton_Map1_H_GoEVA_Yes01), HANDLER(GoEVA01),
           HANDLER(HatchCloseSE), HANDLER(HatchPressSE), HANDLER(GoEVA02), HANDLER(GoEVA03), HANDLER(GoEVA04),
           HANDLER(GoEVA05), HANDLER(SpaceBGMStart), HANDLER(StartEVA_Chara01), HANDLER(StartEVA01),
           HANDLER(StartEVA_Chara02)});
}

}  // namespace perigee
