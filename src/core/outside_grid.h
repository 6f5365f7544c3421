#pragma once

#include <optional>

#include "core/elements.h"

// Space is three by three areas, numbered from 1 row by row from the top left.
namespace perigee {

inline constexpr int kAreaCount = 9;
inline constexpr int kExteriorArea = 5;

constexpr int columnOf(int area) { return (area - 1) % 3; }
constexpr int rowOf(int area) { return (area - 1) / 3; }

struct Heading {
  std::string_view name;
  std::string_view initials;
  Element arrow;
  int across;
  int down;

  /// The area next to `area` this way, if the grid has one.
  constexpr std::optional<int> from(int area) const {
    const int column = columnOf(area) + across;
    const int row = rowOf(area) + down;
    if (column < 0 || column > 2 || row < 0 || row > 2) return std::nullopt;
    return row * 3 + column + 1;
  }
};

/// In the order of the areas that they lead to.
inline constexpr Heading kHeadings[] = {
    {.name = "UpLeft", .initials = "UL", .arrow = MoveButton[15], .across = -1, .down = -1},
    {.name = "Up", .initials = "U", .arrow = MoveButton[13], .across = 0, .down = -1},
    {.name = "UpRight", .initials = "UR", .arrow = MoveButton[16], .across = 1, .down = -1},
    {.name = "Left", .initials = "L", .arrow = MoveButton[11], .across = -1, .down = 0},
    {.name = "Right", .initials = "R", .arrow = MoveButton[12], .across = 1, .down = 0},
    {.name = "DownLeft", .initials = "DL", .arrow = MoveButton[17], .across = -1, .down = 1},
    {.name = "Down", .initials = "D", .arrow = MoveButton[14], .across = 0, .down = 1},
    {.name = "DownRight", .initials = "DR", .arrow = MoveButton[18], .across = 1, .down = 1},
};

}  // namespace perigee
