#pragma once

#include <string>

#include "platform/geometry.h"

namespace perigee {

/// What drawing a part of a picture does to whatever lies behind it.
enum class Ink : char { Clear = '.', Mixed = '+', Solid = '#' };

/// A coarse grid over a picture that tells where it is clear and where it is solid.
struct InkMap {
  int columns = 0;
  /// One `Ink` a cell, row after row.
  std::string cells;

  /// The picture runs from 0 to 1 each way, and is clear beyond that.
  Ink within(const Rect& part) const;
};

}  // namespace perigee
