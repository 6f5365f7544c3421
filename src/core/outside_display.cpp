/*
 * Puts the view on one of the outside areas or on the escape, and rebuilds what is seen there from
 * the saved state. displayArea moves the canvas and the Earth, raises the area's flag, then hands
 * over to displayExterior for the middle area or displayOuterArea for the others. Both hide the
 * neighbours' debris and the module's arrows before they decide on the outside arrows.
 * displayEscape goes its own way and leaves the Earth where it is.
 */
#include "core/outside_display.h"

#include "core/core_module.h"
#include "core/flag_families.h"
#include "core/outside_animations.h"
#include "core/outside_grid.h"
#include "core/rooms.h"

namespace perigee {
namespace {

constexpr int kLeftWingArea = 4;
constexpr int kRightWingArea = 6;
constexpr int kCoreModuleArea = 8;

constexpr float kExteriorCanvasX = 6000;
constexpr float kEscapeCanvasY = 3500;

/// The Earth follows the view this far for each area, as the flights in moves.xml have it.
constexpr Vec2 kEarthStep{1200, 1320};
constexpr Element kEarthAnchor{"earthAnchor"};

constexpr Element kLeftTier0Debris = map2_4[0];
constexpr Element kRightTier0Debris = map2_6[0];

void warnIfOutOfMoves(GameManager& game) {
  if (game.state.ActivityLimit != 0) return;
  game.animate({Map2_Cha_Count01, Map2_Cha_Hide_Count01}, "Text_Count0_01");
  game.show(kOutOfMovesOverlay);
}

// The handler's name is built from the neighbour's number. From area 1 the headings yield 2, 4 and
// 5, so "map2_2_FloatDeb_Hide" is called first; from area 5 all eight others are reached.
void hideNeighbours(GameManager& game, int area) {
  for (const Heading& heading : kHeadings) {
    if (const auto next = heading.from(area)) game.call("map2_" + std::to_string(*next) + "_FloatDeb_Hide");
  }
  game.hide(kModuleArrows);
}

void showCoreModule(GameManager& game) {
  const State& state = game.state;
  game.setShown(kLooseCoreModule, state.Flag1_Deb_CoreM && !state.Flag1_CoreM_Attach);
  // Below level 3 neither the module's power nor its door is touched.
  if (state.PU_Level < 3) return;
  showCoreModulePower(game);
  if (state.Flag1_CoreM_ON) showCoreModuleDoor(game, state.Flag1_CoreM_HatchOpen);
}

void startSpacewalk(GameManager& game) {
  game.state.inModule = false;
  game.animate(Map2_SAM_Hatch_OpenClose01, "Map2_SAM_Hatch_Open01");
  game.after(500ms, "HatchPressSE");
  game.after(3s, "StartEVA_Chara01");
  game.after(5s, "StartEVA01");
  if (!game.state.Flag1_SysPow_Start) return;
  for (const SystemPaddle& paddle : kCornerPaddles) {
    // A paddle that is not attached yet keeps its present look; for an attached one the loose
    // piece gives way to the mounted one.
    if (!(game.state.*paddle.attached)) continue;
    game.hide(paddle.loose);
    game.show(paddle.mounted);
  }
}

void displayExterior(GameManager& game) {
  const State& state = game.state;
  if (!state.Flag_TrussL01_Attach) game.animate(Map2_SAM_WingL_ON, "Map2_SAM_WingL_OFFStop");
  if (!state.Flag_TrussR01_Attach) game.animate(Map2_SAM_WingR_ON, "Map2_SAM_WingR_OFFStop");
  hideNeighbours(game, kExteriorArea);
  // With inSpace already set the player is outside, so only the arrows and the warning are needed.
  // Otherwise this display begins the spacewalk.
  if (state.inSpace) {
    if (state.ActivityLimit >= 1 && isEmuLevel(state.EMU_Level)) showOutsideArrows(game, kExteriorArea);
    warnIfOutOfMoves(game);
  } else {
    startSpacewalk(game);
  }
  game.call("ActLimCountCheck");
  game.animate(EscDemo_BG_Earth, "Map2_EscDemo_Earth_Scene1");
}

void displayOuterArea(GameManager& game, int area) {
  warnIfOutOfMoves(game);
  hideNeighbours(game, area);
  if (rowOf(area) != rowOf(kExteriorArea) || game.state.EMU_Level >= 1) showOutsideArrows(game, area);
  game.call("ActLimCountCheck");
  if (area == kLeftWingArea && game.state.Flag1_PowLv0_AllAttach) game.hide(kLeftTier0Debris);
  if (area == kRightWingArea && game.state.Flag1_PowLv0_AllAttach) game.hide(kRightTier0Debris);
  if (area == kCoreModuleArea) showCoreModule(game);
}

}  // namespace

// Each of the eight arrows is set on every call, so those left from the previous area are cleared.
// In area 5, level 0 shows none, level 1 only those to 4 and 6, and level 2 all eight. In the top
// and bottom rows the level does not count, only whether the grid has a neighbour.
void showOutsideArrows(GameManager& game, int area) {
  game.show(kOutsideArrows);
  for (const Heading& heading : kHeadings) {
    // At level 1 the EM unit only flies along the wings.
    const bool inRange = rowOf(area) != rowOf(kExteriorArea) || game.state.EMU_Level >= (heading.down == 0 ? 1 : 2);
    game.setShown(heading.arrow, inRange && heading.from(area).has_value());
  }
}

void displayArea(GameManager& game, int area) {
  // Offsets are counted from area 5, the middle one. Area 6 gives across 1 and down 0: the canvas
  // goes to x 4500 and the Earth to (1200, 0). Area 1 gives -1 and -1: the canvas goes to 7500 and
  // -1500, whose y placeCanvas turns into 1500.
  const auto across = static_cast<float>(columnOf(area) - 1);
  const auto down = static_cast<float>(rowOf(area) - 1);
  placeCanvas(game, kExteriorCanvasX - kRoomPitch * across, kRoomPitch * down);
  game.scene().setPosition(kEarthAnchor, {kEarthStep.x * across, kEarthStep.y * down});
  game.state.*kAreaFlags[area - 1] = true;
  if (area == kExteriorArea) {
    displayExterior(game);
  } else {
    displayOuterArea(game, area);
  }
}

void displayEscape(GameManager& game) {
  placeCanvas(game, kExteriorCanvasX, kEscapeCanvasY);
  game.state.inMap2_10 = true;
  game.hide(kModuleArrows, MoveButton.range(10, 18));
}

}  // namespace perigee
