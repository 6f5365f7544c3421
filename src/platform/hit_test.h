#pragma once

#include "platform/scene_object.h"

namespace perigee {

struct ReachableButton {
  const SceneObject* object;
  /// A point of the screen that hits it.
  Vec2 point;
  Vec2 size;
};

/// Everything on screen that takes taps, at one moment.
class TapMap {
 public:
  /// Lays a tree over those added before.
  void add(SceneObject& root) { collect(root, Placement{}.of(root)); }

  /// The topmost button or blocker at a point of the screen.
  SceneObject* at(Vec2 point) const;
  std::vector<ReachableButton> reachableButtons() const;

 private:
  struct Target {
    SceneObject* object;
    Transform transform;
    Rect area;
    /// The upright box around what masks leave of the area.
    Rect reach;
  };

  void collect(SceneObject& object, const Placement& placement);
  std::optional<Vec2> pointHitting(const Target& target) const;

  std::vector<Target> targets_;
};

}  // namespace perigee
