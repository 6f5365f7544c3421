#pragma once

#include <map>
#include <tuple>

#include "platform/sdl/typesetter.h"

namespace perigee {

/// Makes a texture when it is first needed, at the resolution it is needed in, and frees it when long unused.
class TextureCache {
 public:
  struct Texture {
    TextureHandle handle;
    int width = 0;
    int height = 0;
    Milliseconds lastUsed{0};
  };

  explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// `zoom` is how many pixels of the screen one unit of it takes.
  const Texture& of(const Picture& picture, float zoom);
  const Texture& of(const TextBlock& text, float zoom);

  void beginFrame(Milliseconds now);

 private:
  using PictureKey = std::pair<const Picture*, std::size_t>;
  using TextKey = std::tuple<std::string, int, int, float, float, Align, float>;

  const Texture& fetch(Texture& texture, const std::function<SurfaceHandle()>& make);

  SDL_Renderer& renderer_;
  Typesetter typesetter_;
  std::map<PictureKey, Texture> pictures_;
  std::map<TextKey, Texture> texts_;
  Milliseconds now_{0};
};

}  // namespace perigee
