#include "platform/draw_list.h"

namespace perigee {
namespace {

/// What an object takes over from its parents.
struct Inherited {
  Placement placement;
  Color tint;
  float opacity = 1;
  /// It is inside a layer, which holds all of its descendants.
  bool layered = false;
};

/// Further than anything reaches.
constexpr Rect kEverywhere{-1e6F, -1e6F, 1e6F, 1e6F};

void append(const SceneObject& object, const Inherited& parent, const LanguagePack& language, DrawList& list);

Color tintOf(const SceneObject& object, const Inherited& parent) {
  return object.pose.tint.value_or(object.tint.value_or(parent.tint));
}

Rect reachOf(const Sprite& sprite) { return sprite.transform.bounds(sprite.extent).intersect(sprite.window); }

/// An object's own picture, fill or caption, and then its children.
void appendTree(const SceneObject& object, const Inherited& own, const LanguagePack& language, DrawList& list) {
  if (own.placement.window.empty()) return;
  const auto add = [&](const Rect& extent, const Color& color) -> Sprite* {
    const Sprite sprite{.extent = extent,
                        .transform = own.placement.transform,
                        .window = own.placement.window,
                        .color = color * own.tint,
                        .opacity = own.opacity,
                        .additive = object.additive};
    return reachOf(sprite).empty() ? nullptr : &list.emplace_back(sprite);
  };
  if (object.picture != nullptr || object.fill) {
    if (Sprite* sprite = add(object.extent(), object.fill.value_or(Color{}))) sprite->picture = object.picture;
  }
  if (const Caption* caption = object.caption.get()) {
    if (Sprite* sprite = add(Rect::around({}, caption->box), caption->color)) sprite->text = textOf(*caption, language);
  }
  for (const auto& child : object.children) append(*child, own, language, list);
}

/// While an object fades or shrinks, it and its descendants are drawn as they are at rest into a texture of their own,
/// and that one texture is blended in their place: fewer pixels than each of its pieces over the others. Tells whether
/// the object is worth a layer and its picture can be had so.
bool appendLayer(const SceneObject& object, const Inherited& parent, float opacity, const LanguagePack& language,
                 DrawList& list) {
  const Pose& pose = object.pose;
  const float scale = pose.scale * pose.stretch.x;
  // A layer can only be scaled as a whole, about the object's pivot.
  if ((opacity >= 1 && scale >= 1) || pose.stretch.x != pose.stretch.y || scale <= 0) return false;
  Transform restingPlace = object.transform();
  restingPlace.scale = object.place.scale;
  const Placement resting = Placement{parent.placement.transform, kEverywhere}.at(restingPlace, object.mask);
  DrawList inside;
  appendTree(object, {resting, tintOf(object, parent), 1, /*layered=*/true}, language, inside);

  const Rect shown = parent.placement.window.intersect(kScreen);
  Rect reach{};
  for (const Sprite& sprite : inside) {
    const Rect own = reachOf(sprite);
    reach = reach.empty() ? own : reach.unite(own);
  }
  // Shrunk, it would bring into view what lies beyond the screen at rest, which its texture leaves out.
  if (scale != 1 && reach.intersect(shown) != reach) return false;
  for (Sprite& sprite : inside) sprite.window = sprite.window.intersect(shown);
  std::erase_if(inside, [](const Sprite& sprite) { return reachOf(sprite).empty(); });
  // Light added where a layer is clear would be lost by renderers that must divide its colours by its alpha.
  if (inside.size() < 2 || std::ranges::any_of(inside, &Sprite::additive)) return false;

  const Vec2 pivot = resting.transform.origin;
  list.push_back({.extent = reach.intersect(shown),
                  .transform = {.origin = {pivot.x * (1 - scale), pivot.y * (1 - scale)}, .scale = {scale, scale}},
                  .window = parent.placement.window,
                  .opacity = opacity,
                  .layer = std::move(inside)});
  return true;
}

void append(const SceneObject& object, const Inherited& parent, const LanguagePack& language, DrawList& list) {
  const float opacity = parent.opacity * object.pose.opacity.value_or(object.opacity);
  if (!object.shown || opacity <= 0) return;
  if (object.pose.fading && !parent.layered && appendLayer(object, parent, opacity, language, list)) return;
  appendTree(object, {parent.placement.of(object), tintOf(object, parent), opacity, parent.layered}, language, list);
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
