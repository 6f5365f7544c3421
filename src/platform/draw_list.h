#pragma once

#include "platform/localization.h"
#include "platform/scene_object.h"

namespace perigee {

/// A caption in one language.
struct TextBlock {
  std::string words;
  int face = 0;
  int size = 0;
  Vec2 box;
  Align align = Align::Centre;

  bool operator==(const TextBlock&) const = default;
};

TextBlock textOf(const Caption& caption, const LanguagePack& language);

/// A picture, a text or a layer; with none, a plain rectangle.
struct Sprite {
  const Picture* picture = nullptr;
  std::optional<TextBlock> text;
  Rect extent;
  Transform transform;
  Rect window;
  Color color;
  float opacity = 1;
  bool additive = false;
  /// It is known to hide all that lies behind it in its window, so it needs no blending.
  bool solid = false;
  /// For a layer, the sprites that are drawn together into its texture, back to front, where they lie at rest. Its
  /// extent is the part of the screen that they take at rest, and its transform takes that to where it is now.
  std::vector<Sprite> layer;

  bool operator==(const Sprite&) const = default;
};

/// One frame, back to front. A frame equal to the last need not be drawn.
using DrawList = std::vector<Sprite>;

/// Appends whatever of a tree is on screen.
void appendSprites(const SceneObject& root, const LanguagePack& language, DrawList& list);

}  // namespace perigee
