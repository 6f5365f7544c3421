/*
 * Maps points and rectangles between a transform's own space and the space around it. apply goes
 * outwards and unapply comes back by undoing the same steps in reverse order. nest folds a child
 * into its parent, placing the child's origin with apply. The two box methods send the corners of
 * a rectangle through one direction or the other.
 */
#include "platform/geometry.h"

#include <cmath>
#include <numbers>

namespace perigee {
namespace {

Vec2 turned(Vec2 point, float degrees) {
  if (degrees == 0) return point;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // For example, 90 degrees take (1, 0) to about (0, 1).
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

// A turn or a negative scale can bring any corner to any side, so the extremes are taken over all
// four.
Rect boxAround(const Rect& rect, const auto& move) {
  const Vec2 a = move({rect.left, rect.top});
  const Vec2 b = move({rect.right, rect.top});
  const Vec2 c = move({rect.right, rect.bottom});
  const Vec2 d = move({rect.left, rect.bottom});
  return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
          std::max({a.y, b.y, c.y, d.y})};
}

}  // namespace

Vec2 Transform::apply(Vec2 point) const {
  const Vec2 offset = turned({point.x * scale.x, point.y * scale.y}, degrees);
  return {origin.x + offset.x, origin.y + offset.y};
}

Vec2 Transform::unapply(Vec2 point) const {
  const Vec2 offset = turned({point.x - origin.x, point.y - origin.y}, -degrees);
  // Neither scale may be 0 here, since a flattened picture has no way back.
  return {offset.x / scale.x, offset.y / scale.y};
}

Transform Transform::nest(const Transform& child) const {
  // A mirror on one axis reverses the sense of the child's turn: under a scale of (-1, 1), a child
  // at 30 degrees ends at -30. Mirrors on both axes cancel out, as their product is positive.
  const bool mirrored = scale.x * scale.y < 0;
  return {.origin = apply(child.origin),
          .scale = {scale.x * child.scale.x, scale.y * child.scale.y},
          .degrees = degrees + (mirrored ? -child.degrees : child.degrees)};
}

Rect Transform::bounds(const Rect& rect) const {
  return boxAround(rect, [this](Vec2 corner) { return apply(corner); });
}

Rect Transform::boundsBefore(const Rect& rect) const {
  return boxAround(rect, [this](Vec2 corner) { return unapply(corner); });
}

}  // namespace perigee
