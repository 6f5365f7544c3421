#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Premultiplied ARGB, row after row.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> values;
};

/// Compresses pixels in the very form that a texture takes, so that the game has only to unpack them.
std::string packPixels(Pixels pixels);

/// An even grid over a picture, row after row: '.' where it is clear, '#' where it is solid and '+' elsewhere.
struct InkCells {
  int columns = 0;
  std::string marks;
};

InkCells mapInk(const Pixels& pixels);
