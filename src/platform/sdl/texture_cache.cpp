#include "platform/sdl/texture_cache.h"

#include "platform/sdl/picture_pixels.h"

namespace perigee {
namespace {

constexpr Milliseconds kKeptUnused = 20s;

/// The smallest level that the screen still shows sharp.
std::size_t levelFor(const Picture& picture, float zoom) {
  constexpr float kMostEnlargement = 1.1F;
  std::size_t level = 0;
  for (float next = picture.resolution / 2; level + 1 < picture.levels.size(); next /= 2) {
    if (next * kMostEnlargement < zoom) break;
    ++level;
  }
  return level;
}

}  // namespace

const TextureCache::Texture& TextureCache::of(const Picture& picture, float zoom) {
  const std::size_t level = levelFor(picture, zoom);
  return fetch(pictures_[{&picture, level}], [&] { return decodePicture(picture, level); });
}

const TextureCache::Texture& TextureCache::of(const TextBlock& text, float zoom) {
  const TextKey key{text.words, text.face, text.size, text.box.x, text.box.y, text.align, zoom};
  return fetch(texts_[key], [&] { return typesetter_.paint(text, zoom); });
}

const TextureCache::Texture& TextureCache::fetch(Texture& texture, const std::function<SurfaceHandle()>& make) {
  if (!texture.handle) {
    const SurfaceHandle surface = make();
    texture.handle.reset(required(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "cannot make a texture"));
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    texture.width = surface->w;
    texture.height = surface->h;
  }
  texture.lastUsed = now_;
  return texture;
}

void TextureCache::beginFrame(Milliseconds now) {
  // Counted from the last frame drawn, so that a long look at a still screen does not cost its textures.
  const auto stale = [oldest = now_ - kKeptUnused](const auto& entry) { return entry.second.lastUsed < oldest; };
  std::erase_if(pictures_, stale);
  std::erase_if(texts_, stale);
  now_ = now;
}

}  // namespace perigee
