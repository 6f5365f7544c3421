/*
 * Moves the player between the module and the areas outside, with a wait after each tap for the
 * move that it starts. The next tap is chosen from the room in the state, so a wait cut too short
 * would pick it from the wrong place.
 */
#include "support/spacewalk.h"

#include "core/outside_grid.h"
#include "core/rooms.h"

namespace perigee {
namespace {

void tapFor(Driver& player, std::string_view handler, Milliseconds duration) {
  player.tap(handler);
  player.wait(duration);
}

std::string arrowTo(Driver& player, int area) {
  for (const Heading& heading : kHeadings) {
    // Areas count from 1, so room MAP_2_1 is area 1.
    if (heading.from(player.state().MapNo - MAP_2_1 + 1) == area) {
      return "PushButton_Map2Move_" + std::string(heading.name);
    }
  }
  throw std::logic_error("no arrow leads to area " + std::to_string(area));
}

}  // namespace

void goOutside(Driver& player) {
  if (player.state().MapNo != MAP_1_H1) {
    while (player.state().MapNo != MAP_1_1) tapFor(player, "PushButton_MapMove_Left", 1s);
    tapFor(player, "PushButton_MapMove_Up", 1s);
  }
  tapFor(player, "PushButton_Map1_H_GoEVA01", 500ms);
  tapFor(player, "PushButton_Map1_H_GoEVA_Yes01", 11s);
}

void flyTo(Driver& player, std::initializer_list<int> areas) {
  for (const int area : areas) tapFor(player, arrowTo(player, area), 2s);
}

void comeInside(Driver& player) {
  if (player.state().MapNo != MAP_2_5) {
    // Read before the tap, while it still tells whether a move is left. Being reeled in ends
    // inside, where the monitor's taps have no place.
    const bool reeledIn = player.state().ActivityLimit == 0;
    tapFor(player, arrowTo(player, kExteriorArea), reeledIn ? 6200ms : 2s);
    if (reeledIn) return;
  }
  tapFor(player, "PushButton_CI_EVA_EMUnitMonitor", 500ms);
  tapFor(player, "PushButton_CI_EMUnit_BackModule", 5500ms);
}

}  // namespace perigee
