#pragma once

#include <algorithm>

namespace perigee {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
};

struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Rect around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
  }

  float width() const { return right - left; }
  float height() const { return bottom - top; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(Vec2 point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }
  Rect intersect(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  /// The smallest rectangle that holds both.
  Rect unite(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  bool operator==(const Rect&) const = default;
};

/// Scales, then turns, then moves. It cannot shear, so every picture stays a rectangle.
struct Transform {
  Vec2 origin;
  Vec2 scale{1, 1};
  float degrees = 0;

  Vec2 apply(Vec2 point) const;
  Vec2 unapply(Vec2 point) const;
  Transform nest(const Transform& child) const;
  /// The upright box around a transformed rectangle.
  Rect bounds(const Rect& rect) const;
  /// The upright box around what is transformed into a rectangle.
  Rect boundsBefore(const Rect& rect) const;

  bool operator==(const Transform&) const = default;
};

/// Each component runs from 0 to 1.
struct Color {
  float red = 1;
  float green = 1;
  float blue = 1;

  Color operator*(const Color& other) const { return {red * other.red, green * other.green, blue * other.blue}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Rect kScreen{0, 0, 1080, 1920};

}  // namespace perigee
