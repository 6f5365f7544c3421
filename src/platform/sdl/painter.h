#pragma once

#include <optional>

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
  /// How many pixels the last frame blended with what was behind them, in whole screens, drawing layers on the
  /// atlas included.
  double screensBlended() const { return blendedPixels_ / screenPixels_; }
  /// After the renderer has lost what was drawn on its targets.
  void forget();

 private:
  /// A layer's sprites drawn together, kept for as long as they stay the same.
  struct Layer {
    DrawList sprites;
    Transform view;
    /// Where it lies on the output at rest.
    SDL_Rect area;
    /// Where it was drawn on the atlas, or nothing if it did not fit. Its colours there are multiplied by their alpha,
    /// as drawing on a clear canvas leaves them.
    SDL_Rect place;
    /// For renderers that cannot blend such colours, a copy divided by the alpha.
    TextureHandle texture;
    /// None of its pictures was a stand-in.
    bool sharp = true;
    bool used = true;
  };

  void paintSprite(const Sprite& sprite);
  void paintPicture(const Sprite& sprite, const Transform& transform);
  void paintText(const Sprite& sprite, const Transform& transform);
  void paintFill(const Sprite& sprite, const Transform& transform);
  void paintLayer(const Sprite& sprite, const Transform& transform);
  /// Paints a layer's sprites one by one.
  void paintApart(const Sprite& layer);
  /// Draws on the atlas the layers that have changed, or all of them again when it is full.
  void drawLayers(const DrawList& frame);
  Layer* layerOf(const Sprite& sprite);
  void drawLayer(const Sprite& sprite);
  /// The output's. Renderers keep some memory for each size of target that they have drawn on, so there is only the
  /// one size.
  SDL_Point atlasSize() const;
  void openAtlas(SDL_Point size);
  TextureHandle makeCanvas(int width, int height);
  /// Where on the atlas a layer goes after those on `shelf`, which it joins, or nothing if the atlas is full.
  SDL_Rect shelve(SDL_Rect& shelf, int width, int height) const;
  /// Draws the `source` pixels of a texture, or all of it, onto `extent`.
  void copy(SDL_Texture* texture, const SDL_Rect* source, const Rect& extent, const Transform& transform, bool snap);
  void countBlended(const Rect& area);

  SDL_Renderer& renderer_;
  TextureCache textures_;
  std::vector<Layer> layers_;
  /// Where layers are drawn, each on a place of its own.
  TextureHandle atlas_;
  /// The shelf being filled: where it begins and how high it is so far.
  SDL_Rect shelf_{};
  /// The renderer blends colours that are multiplied by their alpha.
  bool premultiplied_ = false;
  /// Where this painting is confined to.
  std::optional<SDL_Rect> bound_;
  Transform view_;
  SDL_Rect clip_{};
  double blendedPixels_ = 0;
  double screenPixels_ = 1;
};

}  // namespace perigee
