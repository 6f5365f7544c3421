#include "pixels.h"

#include <zstd.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::uint32_t kAlphaMask = 0xFF000000;
constexpr int kCompressionLevel = 7;
constexpr int kCellSize = 16;
/// How many pixels away filtering still picks up ink, at the coarsest level.
constexpr int kFilterReach = 6;

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24U;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto part = [&](unsigned shift) { return ((pixel >> shift & 255U) * 255 + alpha / 2) / alpha << shift; };
  return (pixel & kAlphaMask) | part(16) | part(8) | part(0);
}

/// Clear pixels are black, and filtering would draw that as a dark fringe. This gives each the colour of a visible
/// neighbour.
void bleedEdges(std::vector<std::uint32_t>& values, std::size_t stride) {
  for (std::size_t at = 0; at < values.size(); ++at) {
    if ((values[at] & kAlphaMask) != 0) continue;
    for (const std::size_t neighbour : {at - 1, at + 1, at - stride, at + stride}) {
      if (neighbour < values.size() && (values[neighbour] & kAlphaMask) != 0) {
        values[at] = values[neighbour] & ~kAlphaMask;
      }
    }
  }
}

/// The first pixel that shows in one of `count` cells along a side, and the one after the last.
std::pair<int, int> reachOf(int cell, int count, int side) {
  return {std::max(0, cell * side / count - kFilterReach),
          std::min(side, (cell + 1) * side / count + 1 + kFilterReach)};
}

char markOf(const Pixels& pixels, std::pair<int, int> across, std::pair<int, int> down) {
  std::uint32_t inAny = 0;
  std::uint32_t inAll = kAlphaMask;
  for (int y = down.first; y < down.second; ++y) {
    for (int x = across.first; x < across.second; ++x) {
      const std::uint32_t pixel = pixels.values[y * pixels.width + x];
      inAny |= pixel;
      inAll &= pixel;
    }
  }
  if (inAny == 0) return '.';
  return inAll == kAlphaMask ? '#' : '+';
}

}  // namespace

std::string packPixels(Pixels pixels) {
  std::ranges::transform(pixels.values, pixels.values.begin(), unpremultiplied);
  bleedEdges(pixels.values, pixels.width);
  const std::size_t bytes = pixels.values.size() * sizeof(std::uint32_t);
  std::string packed(ZSTD_compressBound(bytes), '\0');
  const std::size_t length =
      ZSTD_compress(packed.data(), packed.size(), pixels.values.data(), bytes, kCompressionLevel);
  if (ZSTD_isError(length) != 0) throw std::runtime_error(ZSTD_getErrorName(length));
  packed.resize(length);
  return packed;
}

InkCells mapInk(const Pixels& pixels) {
  InkCells cells{.columns = std::max(1, pixels.width / kCellSize)};
  const int rows = std::max(1, pixels.height / kCellSize);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < cells.columns; ++column) {
      cells.marks += markOf(pixels, reachOf(column, cells.columns, pixels.width), reachOf(row, rows, pixels.height));
    }
  }
  return cells;
}
