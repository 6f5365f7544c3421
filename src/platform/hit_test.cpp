/*
 * Finds the object that a tap at a point of the screen lands on. collect walks a tree, parents
 * before children, and appends a target for each tap area still visible in its window, so later
 * targets lie on top and at searches from the back. reachableButtons goes the other way and probes
 * points of a target until at answers with the same object.
 */
#include "platform/hit_test.h"

#include <cmath>

namespace perigee {

void TapMap::collect(SceneObject& object, const Placement& placement) {
  if (object.tapArea) {
    const Rect reach = placement.transform.bounds(*object.tapArea).intersect(placement.window);
    if (!reach.empty()) targets_.push_back({&object, placement.transform, *object.tapArea, reach});
  }
  for (const auto& child : object.children) {
    // A hidden or inert child takes its whole subtree out of the map.
    if (child->shown && !child->inert) collect(*child, placement.of(*child));
  }
}

SceneObject* TapMap::at(Vec2 point) const {
  const auto target = std::find_if(targets_.rbegin(), targets_.rend(), [point](const Target& candidate) {
    // The reach applies the masks, but it is an upright box. The second test, in the object's own
    // space, rejects the box's empty corners: a square turned by 45 degrees fills only half of its
    // box.
    return candidate.reach.contains(point) && candidate.area.contains(candidate.transform.unapply(point));
  });
  return target == targets_.rend() ? nullptr : target->object;
}

std::optional<Vec2> TapMap::pointHitting(const Target& target) const {
  // From the middle outwards, because another button may cover part of this one.
  constexpr float kShares[] = {0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.06F, 0.94F};
  for (const float down : kShares) {
    for (const float across : kShares) {
      const Vec2 point{std::floor(std::lerp(target.reach.left, target.reach.right, across)),
                       std::floor(std::lerp(target.reach.top, target.reach.bottom, down))};
      // Asking at again passes over points that a later target covers or that miss a turned area.
      // Up to 49 points are tried, the first in the middle: a reach from 100 to 300 is probed at
      // 200.
      if (at(point) == target.object) return point;
    }
  }
  return std::nullopt;
}

std::vector<ReachableButton> TapMap::reachableButtons() const {
  std::vector<ReachableButton> buttons;
  for (const Target& target : targets_) {
    // A target without handlers still blocks what lies beneath it, but it is no button.
    if (target.object->handlers.empty()) continue;
    if (const auto point = pointHitting(target)) {
      const Vec2 scale = target.transform.scale;
      // A mirrored object has a negative scale: a width of 100 at -2 must come out as 200.
      buttons.push_back(
          {target.object, *point, {std::abs(target.area.width() * scale.x), std::abs(target.area.height() * scale.y)}});
    }
  }
  return buttons;
}

}  // namespace perigee
