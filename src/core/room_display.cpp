/*
 * Turns the room number in the state into a view: DisplayMap picks the group that the number falls
 * in and passes on its position there. The module's walls, windows and hatches go through enter,
 * which slides the canvas and raises the room's flag, and then set their own arrows and effects.
 * What a wall itself looks like is left to the handlers in kWalls. Outside areas and the escape
 * are handed on to displayArea and displayEscape.
 */
#include "core/room_display.h"

#include "core/care_wall.h"
#include "core/comments.h"
#include "core/eva_wall.h"
#include "core/flag_families.h"
#include "core/floating_parts.h"
#include "core/life_wall.h"
#include "core/module_light.h"
#include "core/moves.h"
#include "core/outside_display.h"
#include "core/power_wall.h"

namespace perigee {
namespace {

constexpr Element kLeftArrow = MoveButton[1];
constexpr Element kRightArrow = MoveButton[2];
constexpr Element kUpArrow = MoveButton[3];
constexpr Element kDownArrow = MoveButton[4];

// Effects that need not run while their wall is out of sight.
constexpr Element kEvaEffects[] = {eva_wall::kLockSignal};
constexpr Element kCareEffects[] = {care_wall::kLockSignal};
constexpr Element kLifeEffects[] = {life_wall::kLockSignal, life_wall::kTankBubbles};

struct Wall {
  Handler showProgress;
  Handler display;
  std::span<const Element> effects;
  std::string_view paperRotation;
};

// `side` indexes this table and the room flags alike, so the order must be that of the room
// numbers MAP_1_1 to MAP_1_4.
constexpr Wall kWalls[kWallCount] = {
    {power_wall::showProgress, power_wall::display, {}, "Rotation_Map1_W_0"},
    {eva_wall::showProgress, eva_wall::display, kEvaEffects, "Rotation_Map1_W_90"},
    {care_wall::showProgress, care_wall::display, kCareEffects, "Rotation_Map1_W_180"},
    {life_wall::showProgress, life_wall::display, kLifeEffects, "Rotation_Map1_W_270"},
};

// Below, `side` counts the walls from 0.

void hideEffects(GameManager& game, int side) {
  // The remainder lets callers pass a side beyond the last: side 4 is wall 0 again.
  for (const Element effect : kWalls[side % kWallCount].effects) game.hide(effect);
}

void enter(GameManager& game, int side, float canvasY, Flags roomFlags) {
  // Walls lie to the right of one another, so the canvas moves left: side 2 puts it at x -3000.
  placeCanvas(game, -kRoomPitch * static_cast<float>(side), canvasY);
  game.state.*roomFlags[side] = true;
}

void showOnlyArrow(GameManager& game, Element arrow) {
  // All four are hidden first, so the wanted arrow must be shown afterwards.
  game.hide(kLeftArrow, kRightArrow, kUpArrow, kDownArrow);
  game.show(kModuleArrows, arrow);
}

void displayWall(GameManager& game, int side) {
  enter(game, side, 0, kWallFlags);
  // There is one hatch and one window: they wait above and below whichever wall is shown.
  game.animate(Map1_H_Move01, "Stop_Map1_H" + std::to_string(side + 1));
  game.animate(Map1_W_Move01, "Stop_Map1_W" + std::to_string(side + 1));
  hideEffects(game, side + 1);
  // Adding kWallCount - 1 steps back one wall without going below zero, where the remainder would
  // be negative and no valid index. For side 0 the two calls clear walls 1 and 3.
  hideEffects(game, side + kWallCount - 1);
  Map1_W_ItemCha_Hide01(game);
  game.show(kModuleArrows, kLeftArrow, kRightArrow, kUpArrow, kDownArrow);
  kWalls[side].display(game);
}

void displayWindow(GameManager& game, int side) {
  enter(game, side, kRoomPitch, kWindowFlags);
  // The view has left the wall itself, so its own effects are hidden here, where displayWall hides
  // those of the walls on either side.
  hideEffects(game, side);
  showOnlyArrow(game, kUpArrow);
  game.animate(CI_Map1_W_QueRotation, kWalls[side].paperRotation);
  showFloatingParts(game, {&kWindowItem});
  game.setShown(kWindowPapers, game.state.Flag1_Pow_LightON);
}

void displayHatch(GameManager& game, int side) {
  enter(game, side, -kRoomPitch, kHatchFlags);
  hideEffects(game, side);
  // The button for going outside is shown from the first wall's hatch only.
  if (side == 0) {
    game.show(kGoEvaButton);
    game.hide(kLooseItem2);
  }
  game.setNumber(Map1_H_EVAUnitLevel, game.state.EMU_Level);
  // Coming back from outside would otherwise leave those arrows over the module's.
  game.hide(kOutsideArrows);
  showOnlyArrow(game, kDownArrow);
  game.show(kAirlockIdle);
  game.hide(kAirlockSealed, kAirlockInUse);
  if (!game.state.Flag1_Pow_LightON) game.after(300ms, CI_Comm02_Disp_1);
}

}  // namespace

void showModuleProgress(GameManager& game) {
  // All four walls are brought up to date, not just the one in view, as a move may slide onto any
  // of them before its display runs.
  for (const Wall& wall : kWalls) wall.showProgress(game);
  game.setNumber(Map1_H_EVAUnitLevel, game.state.EMU_Level);
}

void DisplayMap(GameManager& game) {
  const int room = game.state.MapNo;
  // The groups do not overlap, so at most one of these branches runs. Room 12 is the hatch of side
  // 2, and room 23 is area 3, since areas count from 1 and sides from 0. Numbers between the
  // groups, such as 9 or 14, match none.
  if (room >= MAP_1_1 && room <= MAP_1_4) displayWall(game, room - MAP_1_1);
  if (room >= MAP_1_W1 && room <= MAP_1_W4) displayWindow(game, room - MAP_1_W1);
  if (room >= MAP_1_H1 && room <= MAP_1_H4) displayHatch(game, room - MAP_1_H1);
  if (room >= MAP_2_1 && room <= MAP_2_9) displayArea(game, room - MAP_2_1 + 1);
  if (room == MAP_2_10) displayEscape(game);
}

void registerRoomDisplay(GameManager& game) { game.on({HANDLER(DisplayMap)}); }

}  // namespace perigee
