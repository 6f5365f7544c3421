/*
 * Tells whether a part of a picture is all clear, all solid or mixed by comparing the grid cells
 * it touches, where one differing cell settles the answer.
 */
#include "platform/ink_map.h"

namespace perigee {

Ink InkMap::within(const Rect& part) const {
  const Rect inside = part.intersect({0, 0, 1, 1});
  if (inside.empty()) return Ink::Clear;
  const int rows = static_cast<int>(cells.size()) / std::max(1, columns);
  // Without a grid nothing is known, and Mixed promises nothing.
  if (rows == 0 || columns <= 0) return Ink::Mixed;

  const auto cellAt = [](float share, int count) {
    // A share of 1 would land one past the end: with 10 columns it gives 10, which is held to 9.
    return std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);
  };
  const int left = cellAt(inside.left, columns);
  const int right = cellAt(inside.right, columns);
  const int top = cellAt(inside.top, rows);
  const int bottom = cellAt(inside.bottom, rows);
  // What sticks out of the picture is clear, so the cells inside must be clear too. A part from
  // -0.5 to 0.5 over solid cells is Mixed.
  const Ink ink = inside == part ? Ink{cells[top * columns + left]} : Ink::Clear;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (Ink{cells[row * columns + column]} != ink) return Ink::Mixed;
    }
  }
  return ink;
}

}  // namespace perigee
