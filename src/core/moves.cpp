#include "core/moves.h"

#include "core/close_buttons.h"
#include "core/flag_families.h"
#include "core/room_display.h"

namespace perigee {
namespace {

/// Companions 1 to 4, who gather at the window once they are complete.
constexpr ElementRange kWindowFigures = map1_W.range(15, 18);

/// A kind of move that each of the four sides of the module offers.
struct Passage {
  std::string_view direction;
  /// As the names of steps and clips spell the view that it leaves: "" for a wall, "W" a window, "H" a hatch.
  std::string_view view;
  Flags from;
  int firstRoom;
  /// How many sides to the right it leads.
  int turn = 0;
};

constexpr Passage kPassages[] = {
    {.direction = "Left", .view = "", .from = kWallFlags, .firstRoom = MAP_1_1, .turn = kWallCount - 1},
    {.direction = "Right", .view = "", .from = kWallFlags, .firstRoom = MAP_1_1, .turn = 1},
    {.direction = "Up", .view = "", .from = kWallFlags, .firstRoom = MAP_1_H1},
    {.direction = "Up", .view = "W", .from = kWindowFlags, .firstRoom = MAP_1_1},
    {.direction = "Down", .view = "", .from = kWallFlags, .firstRoom = MAP_1_W1},
    {.direction = "Down", .view = "H", .from = kHatchFlags, .firstRoom = MAP_1_1},
};

/// Such as "Map1_W2_".
std::string origin(const Passage& passage, int side) {
  return "Map1_" + std::string(passage.view) + std::to_string(side + 1) + '_';
}

std::string stepName(const Passage& passage, int side) {
  return "in" + origin(passage, side) + std::string(passage.direction) + "01";
}

void Map1_W_ItemCha_Check01(GameManager& game) {
  for (int figure = kWindowFigures.first; figure <= kWindowFigures.last; ++figure) {
    game.setShown(map1_W[figure], game.state.*kCompanionFlags[figure - kWindowFigures.first].complete);
  }
}

void startMove(GameManager& game, const Passage& passage, int side) {
  game.play(UiSound::Move);
  game.hide(kModuleArrows);
  // A button of the room that is sliding away would act in the next one.
  game.show(kTravelGuard);
  if (passage.from[side] == &State::inMap1_3) closeCareStockBoxes(game);
  game.after(200ms, MapFlagOFF);
  game.animate(MapMove01, "Move_" + origin(passage, side) + passage.direction.front());
  game.after(500ms, stepName(passage, side));
  if (passage.firstRoom == MAP_1_W1) Map1_W_ItemCha_Check01(game);
}

void move(GameManager& game, std::string_view direction) {
  for (const Passage& passage : kPassages) {
    for (int side = 0; side < kWallCount; ++side) {
      if (passage.direction == direction && game.state.*passage.from[side]) startMove(game, passage, side);
    }
  }
}

void PushButton_MapMove_Left(GameManager& game) { move(game, "Left"); }
void PushButton_MapMove_Right(GameManager& game) { move(game, "Right"); }
void PushButton_MapMove_Up(GameManager& game) { move(game, "Up"); }
void PushButton_MapMove_Down(GameManager& game) { move(game, "Down"); }

}  // namespace

void MapFlagOFF(GameManager& game) {
  for (const Flags family : {Flags(kWallFlags), Flags(kWindowFlags), Flags(kHatchFlags), Flags(kAreaFlags)}) {
    clearAll(game.state, family);
  }
  game.state.inMap2_10 = false;
}

void Map1_W_ItemCha_Hide01(GameManager& game) { game.hide(kWindowFigures); }

void registerMoves(GameManager& game) {
  game.on({HANDLER(PushButton_MapMove_Left), HANDLER(PushButton_MapMove_Right), HANDLER(PushButton_MapMove_Up),
           HANDLER(PushButton_MapMove_Down), HANDLER(MapFlagOFF), HANDLER(Map1_W_ItemCha_Check01),
           HANDLER(Map1_W_ItemCha_Hide01)});
  for (const Passage& passage : kPassages) {
    for (int side = 0; side < kWallCount; ++side) {
      game.on(stepName(passage, side), [&game, room = passage.firstRoom + (side + passage.turn) % kWallCount] {
        game.state.MapNo = room;
        DisplayMap(game);
        game.hide(kTravelGuard);
      });
    }
  }
}

}  // namespace perigee
