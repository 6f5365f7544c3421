/*
 * Turns pictures and text into textures and keeps them for later frames. beginFrame() must come
 * first in each frame, since it sets the time that entries are stamped with and renews the loading
 * allowance. A picture is looked up at the level that suits the zoom. If that level is not ready,
 * it may be unpacked on another thread while standIn() supplies a different one, and behind_ then
 * tells the painter that another painting would be sharper.
 */
#include "platform/sdl/texture_cache.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/sdl/picture_pixels.h"

namespace perigee {
namespace {

constexpr Milliseconds kKeptUnused = 20s;
constexpr std::size_t kMebibyte = 1 << 20;
/// What is on screen may take more.
constexpr std::size_t kRoom = 24 * kMebibyte;
/// A few milliseconds of work.
constexpr std::size_t kLoadPerFrame = 2 * kMebibyte;

/// The smallest level that the screen still shows sharp.
std::size_t levelFor(const Picture& picture, float zoom) {
  constexpr float kMostEnlargement = 1.1F;
  std::size_t level = 0;
  // Steps down while the next level, at half the resolution, would be enlarged by no more than a
  // tenth. With a resolution of 4 and a zoom of 1.05, it passes 2 and 1, stops at 0.5 and returns
  // level 2.
  for (float next = picture.resolution / 2; level + 1 < picture.levels.size(); next /= 2) {
    if (next * kMostEnlargement < zoom) break;
    ++level;
  }
  return level;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, Loading loading) : renderer_(renderer), loading_(loading) {
#ifdef __GLIBC__
  // Left to itself, it would keep the memory of freed pictures instead of giving it back.
  mallopt(M_MMAP_THRESHOLD, kMebibyte);
#endif
}

void TextureCache::beginFrame(Milliseconds now) {
  // Counted from the last frame drawn, so that a long look at a still screen does not cost its textures.
  const auto stale = [oldest = now_ - kKeptUnused](const auto& entry) { return entry.second.lastUsed < oldest; };
  std::erase_if(entries_, stale);
  lastFrame_ = std::exchange(now_, now);
  loadedThisFrame_ = 0;
  behind_ = false;
}

const TextureCache::Texture& TextureCache::of(const Picture& picture, float zoom) {
  const std::size_t level = levelFor(picture, zoom);
  Entry& entry = use(picture, level);
  if (entry.texture.handle) return entry.texture;
  // The coarsest level is loaded at once, as there is nothing coarser to stand in for it.
  if (loading_ == Loading::Exact || level + 1 == picture.levels.size()) {
    load(entry, picture, level);
  } else {
    loadSmoothly(entry, picture, level);
  }
  return entry.texture.handle ? entry.texture : standIn(picture);
}

const TextureCache::Texture& TextureCache::of(const TextBlock& text, float zoom) {
  // The zoom is part of the key, so text is set anew for each zoom instead of being stretched.
  Entry& entry = entries_[TextKey{text.words, text.face, text.size, text.box.x, text.box.y, text.align, zoom}];
  entry.lastUsed = now_;
  if (!entry.texture.handle) {
    entry.texture = upload(typesetter_.paint(text, zoom));
    entry.bytes = sizeof(Uint32) * entry.texture.width * entry.texture.height;
  }
  return entry.texture;
}

TextureCache::Entry& TextureCache::use(const Picture& picture, std::size_t level) {
  const auto [place, isNew] = entries_.try_emplace(PictureKey{&picture, level});
  Entry& entry = place->second;
  entry.lastUsed = now_;
  if (isNew) {
    entry.bytes = picture.levels[level].bytes();
    // The new entry already bears this frame's time, so makeRoom() cannot drop it and the
    // reference stays good.
    makeRoom();
  }
  return entry;
}

void TextureCache::load(Entry& entry, const Picture& picture, std::size_t level) {
  // Waits if the job is still running, and rethrows here whatever decoding threw there.
  entry.texture = upload(entry.coming.valid() ? entry.coming.get() : decodePicture(picture, level));
  loadedThisFrame_ += entry.bytes;
}

void TextureCache::loadSmoothly(Entry& entry, const Picture& picture, std::size_t level) {
  if (entry.coming.valid()) {
    const bool arrived = entry.coming.wait_for(0s) == std::future_status::ready;
    // Unpacked pictures need only some allowance left, not enough for all their bytes. One of 3
    // MiB could otherwise never be loaded, as it exceeds the whole 2 MiB.
    if (arrived && loadedThisFrame_ < kLoadPerFrame) load(entry, picture, level);
  } else if (loadedThisFrame_ + entry.bytes <= kLoadPerFrame) {
    load(entry, picture, level);
  } else {
    // The job has its own copy of the picture, since the window outlives the catalogue.
    const auto job = std::make_shared<std::packaged_task<SurfaceHandle()>>(
        [picture, level] { return decodePicture(picture, level); });
    entry.coming = job->get_future();
    unpacker_.post([job] { (*job)(); });
  }
}

const TextureCache::Texture& TextureCache::standIn(const Picture& picture) {
  behind_ = true;
  ++standIns_;
  const auto loaded = [&](std::size_t level) {
    const auto entry = entries_.find(PictureKey{&picture, level});
    return entry != entries_.end() && entry->second.texture.handle;
  };
  // Looks from the finest level down for one already loaded. If there is none, it ends at the
  // coarsest, which is loaded regardless of the allowance so that something can be shown.
  std::size_t level = 0;
  while (level + 1 < picture.levels.size() && !loaded(level)) ++level;
  Entry& entry = use(picture, level);
  if (!entry.texture.handle) load(entry, picture, level);
  return entry.texture;
}

TextureCache::Texture TextureCache::upload(SurfaceHandle surface) {
  TextureHandle handle(required(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "cannot make a texture"));
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  return {std::move(handle), surface->w, surface->h};
}

void TextureCache::makeRoom() {
  std::size_t held = 0;
  for (const auto& [key, entry] : entries_) held += entry.bytes;
  while (held > kRoom) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUsed; });
    // What this frame or the last one used is kept even beyond the room. The smaller time matters
    // if the clock steps back: with lastFrame_ at 500 and now_ at 400, entries stamped 400 are
    // still spared.
    if (oldest->second.lastUsed >= std::min(lastFrame_, now_)) return;
    held -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

}  // namespace perigee
