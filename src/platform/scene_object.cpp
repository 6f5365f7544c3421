/*
 * Works out whether a scene object is visible, where it stands and how much it covers, and finds
 * objects below it by name.
 */
#include "platform/scene_object.h"

namespace perigee {

bool SceneObject::visible() const { return shown && (parent == nullptr || parent->visible()); }

Transform SceneObject::transform() const {
  // Clip offsets add in the parent's units, while scales multiply: a place of 2, a pose of 1.5 and
  // a stretch of 0.5 give 1.5.
  return {.origin = {place.origin.x + pose.offset.x, place.origin.y + pose.offset.y},
          .scale = {place.scale.x * pose.scale * pose.stretch.x, place.scale.y * pose.scale * pose.stretch.y},
          .degrees = place.degrees + pose.rotation};
}

Rect SceneObject::extent() const {
  if (size) return Rect::around({}, *size);
  if (picture != nullptr) return picture->bounds;
  return caption ? Rect::around({}, caption->box) : Rect{};
}

SceneObject* SceneObject::find(std::string_view descendant) {
  std::vector<SceneObject*> queue{this};
  // Breadth first, so a child wins over a grandchild; the object itself is not tested.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children) {
      if (child->name == descendant) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

Placement Placement::at(const Transform& place, const std::optional<Vec2>& mask) const {
  const Transform nested = transform.nest(place);
  // The mask is centred on the object and can only narrow the window.
  return {nested, mask ? window.intersect(nested.bounds(Rect::around({}, *mask))) : window};
}

}  // namespace perigee
