#include "platform/visible_parts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace perigee {
namespace {

constexpr float kCellSize = 30;
constexpr int kRows = static_cast<int>(kScreen.bottom / kCellSize);
/// Cutting up anything smaller costs more than it saves.
constexpr float kSmallestAreaToCut = 200 * 200;
/// Less than half a step of an 8-bit channel: drawn, it would change no pixel.
constexpr float kNothing = 0.5F / 255;

/// A set of the screen's cells: a word for each row, a bit for each column.
using Cells = std::array<std::uint64_t, kRows>;
static_assert(kScreen.right / kCellSize < 64);

/// A rectangle of cells, without its right and bottom ends.
struct Block {
  int left;
  int top;
  int right;
  int bottom;

  static Block touching(const Rect& area) {
    const auto down = [](float edge) { return static_cast<int>(edge / kCellSize); };
    const auto up = [](float edge) { return static_cast<int>(std::ceil(edge / kCellSize)); };
    return {down(area.left), down(area.top), up(area.right), up(area.bottom)};
  }
  Rect area() const {
    const auto edge = [](int cell) { return static_cast<float>(cell) * kCellSize; };
    return {edge(left), edge(top), edge(right), edge(bottom)};
  }
  std::uint64_t columns() const { return (std::uint64_t{1} << right) - (std::uint64_t{1} << left); }
};

/// How far along a picture's side a place on the sprite is. The borders of a frame keep their size.
float shareOf(float place, float from, float to, float side, float slice) {
  const float border = std::min(slice, (to - from) / 2);
  const float borderShare = std::min(slice / side, 0.5F);
  if (slice > 0 && place <= from + border) return (place - from) / border * borderShare;
  if (slice > 0 && place >= to - border) return 1 - (to - place) / border * borderShare;
  return borderShare + (place - from - border) / (to - from - 2 * border) * (1 - 2 * borderShare);
}

/// A fade that has not begun, or a light without colour, blends nothing onto what is behind it.
bool drawsNothing(const Sprite& sprite) {
  const Color& light = sprite.color;
  return sprite.opacity < kNothing || (sprite.additive && std::max({light.red, light.green, light.blue}) < kNothing);
}

/// `part` is in the sprite's own coordinates.
Ink inkOf(const Sprite& sprite, const Rect& part) {
  const Rect& extent = sprite.extent;
  if (sprite.picture == nullptr) return part.intersect(extent) == part ? Ink::Solid : Ink::Mixed;
  const Picture& picture = *sprite.picture;
  const auto x = [&](float at) {
    return shareOf(at, extent.left, extent.right, picture.bounds.width(), picture.slice);
  };
  const auto y = [&](float at) {
    return shareOf(at, extent.top, extent.bottom, picture.bounds.height(), picture.slice);
  };
  return picture.ink.within({x(part.left), y(part.top), x(part.right), y(part.bottom)});
}

/// Takes a frame's sprites from front to back.
class Sieve {
 public:
  void add(const Sprite& sprite) {
    const Rect reach = sprite.transform.bounds(sprite.extent).intersect(sprite.window).intersect(kScreen);
    if (reach.empty() || drawsNothing(sprite) || hidden(Block::touching(reach))) return;
    if (!sprite.layer.empty()) return addLayer(sprite, reach);
    if (sprite.text || reach.width() * reach.height() < kSmallestAreaToCut) return addWhole(sprite, reach);
    cut(sprite, Block::touching(reach), [&sprite](const Rect& part) { return inkOf(sprite, part); });
  }

  DrawList backToFront() && {
    std::ranges::reverse(parts_);
    return std::move(parts_);
  }

 private:
  bool hidden(const Block& block) const {
    return std::all_of(covered_.begin() + block.top, covered_.begin() + block.bottom,
                       [columns = block.columns()](std::uint64_t row) { return (row & columns) == columns; });
  }

  /// What the sprites taken so far do to what lies behind them, in `part` of the screen.
  Ink inkWithin(const Rect& part) const {
    const Rect seen = part.intersect(kScreen);
    if (seen.empty()) return Ink::Clear;
    const Block block = Block::touching(seen);
    const std::uint64_t columns = block.columns();
    const auto rows = std::span(touched_).subspan(block.top, block.bottom - block.top);
    if (std::ranges::none_of(rows, [columns](std::uint64_t row) { return (row & columns) != 0; })) return Ink::Clear;
    return hidden(block) ? Ink::Solid : Ink::Mixed;
  }

  void addWhole(const Sprite& sprite, const Rect& reach) {
    const Block block = Block::touching(reach);
    for (int row = block.top; row < block.bottom; ++row) touched_[row] |= block.columns();
    parts_.push_back(sprite);
  }

  /// A layer's own sprites are sifted as if on a screen of their own, and what they hide and leave clear there is the
  /// layer's ink.
  void addLayer(const Sprite& layer, const Rect& reach) {
    Sieve inside;
    std::for_each(layer.layer.rbegin(), layer.layer.rend(), [&inside](const Sprite& sprite) { inside.add(sprite); });
    if (inside.parts_.empty()) return;
    Sprite sifted = layer;
    sifted.layer = DrawList(inside.parts_.rbegin(), inside.parts_.rend());
    if (reach.width() * reach.height() < kSmallestAreaToCut) return addWhole(sifted, reach);
    cut(sifted, Block::touching(reach), [&inside](const Rect& part) { return inside.inkWithin(part); });
  }

  void cut(const Sprite& sprite, const Block& block, const auto& inkOf) {
    const bool opaque = sprite.opacity >= 1 && !sprite.additive;
    Cells solid{};
    Cells blended{};
    for (int row = block.top; row < block.bottom; ++row) {
      for (std::uint64_t open = block.columns() & ~covered_[row]; open != 0; open &= open - 1) {
        const int column = std::countr_zero(open);
        const Block cell{column, row, column + 1, row + 1};
        const Rect area = cell.area();
        const Ink ink = inkOf(sprite.transform.boundsBefore(area));
        if (ink == Ink::Clear) continue;
        const bool covers = opaque && ink == Ink::Solid && area.intersect(sprite.window) == area;
        (covers ? solid : blended)[row] |= cell.columns();
      }
      covered_[row] |= solid[row];
      touched_[row] |= solid[row] | blended[row];
    }
    addParts(sprite, blended, /*solid=*/false);
    addParts(sprite, solid, /*solid=*/true);
  }

  /// Takes each run of cells together with as many rows below as have it too.
  void addParts(const Sprite& sprite, Cells cells, bool solid) {
    for (int row = 0; row < kRows; ++row) {
      while (cells[row] != 0) {
        const int left = std::countr_zero(cells[row]);
        Block block{left, row, left + std::countr_one(cells[row] >> left), row};
        const std::uint64_t run = block.columns();
        while (block.bottom < kRows && (cells[block.bottom] & run) == run) cells[block.bottom++] &= ~run;
        Sprite& part = parts_.emplace_back(sprite);
        part.window = block.area().intersect(sprite.window);
        part.solid = solid;
      }
    }
  }

  Cells covered_{};
  /// Where anything has been drawn.
  Cells touched_{};
  DrawList parts_;
};

}  // namespace

DrawList visibleParts(const DrawList& frame) {
  Sieve sieve;
  std::for_each(frame.rbegin(), frame.rend(), [&sieve](const Sprite& sprite) { sieve.add(sprite); });
  return std::move(sieve).backToFront();
}

}  // namespace perigee
