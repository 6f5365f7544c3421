#pragma once

#include "platform/sdl/texture_cache.h"

namespace perigee {

/// Where the portrait screen lies in an output of any size.
Transform fitScreen(int width, int height);

/// Draws frames with an SDL renderer.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, Loading loading) : renderer_(renderer), textures_(renderer, loading) {}

  void paint(const DrawList& frame, Milliseconds now);
  /// Whether painting the last frame again would make it sharper.
  bool behind() const { return textures_.behind(); }

 private:
  void paintSprite(const Sprite& sprite);
  void paintPicture(const Sprite& sprite, const Transform& transform);
  void paintText(const Sprite& sprite, const Transform& transform);
  void paintFill(const Sprite& sprite, const Transform& transform);
  /// Draws the `source` pixels of a texture, or all of it, onto `extent`.
  void copy(SDL_Texture* texture, const SDL_Rect* source, const Rect& extent, const Transform& transform, bool snap);

  SDL_Renderer& renderer_;
  TextureCache textures_;
  Transform view_;
};

}  // namespace perigee
