#include "platform/draw_list.h"

namespace perigee {
namespace {

/// What an object takes over from its parents.
struct Inherited {
  Placement placement;
  Color tint;
  float opacity = 1;
};

void append(const SceneObject& object, const Inherited& parent, const LanguagePack& language, DrawList& list) {
  const float opacity = parent.opacity * object.pose.opacity.value_or(object.opacity);
  if (!object.shown || opacity <= 0) return;
  const Inherited own{parent.placement.of(object), object.pose.tint.value_or(object.tint.value_or(parent.tint)),
                      opacity};
  const Transform& transform = own.placement.transform;
  const Rect& window = own.placement.window;
  if (window.empty()) return;

  const auto add = [&](const Rect& extent, const Color& color) -> Sprite* {
    if (transform.bounds(extent).intersect(window).empty()) return nullptr;
    return &list.emplace_back(Sprite{.extent = extent,
                                     .transform = transform,
                                     .window = window,
                                     .color = color * own.tint,
                                     .opacity = opacity,
                                     .additive = object.additive});
  };
  if (object.picture != nullptr || object.fill) {
    if (Sprite* sprite = add(object.extent(), object.fill.value_or(Color{}))) sprite->picture = object.picture;
  }
  if (const Caption* caption = object.caption.get()) {
    if (Sprite* sprite = add(Rect::around({}, caption->box), caption->color)) sprite->text = textOf(*caption, language);
  }
  for (const auto& child : object.children) append(*child, own, language, list);
}

}  // namespace

TextBlock textOf(const Caption& caption, const LanguagePack& language) {
  return {.words = caption.key.empty() ? caption.value : language.strings.at(caption.key),
          .face = (caption.faceOf != nullptr ? *caption.faceOf : language).face,
          .size = caption.size,
          .box = caption.box,
          .align = caption.align};
}

void appendSprites(const SceneObject& root, const LanguagePack& language, DrawList& list) {
  append(root, Inherited{}, language, list);
}

}  // namespace perigee
