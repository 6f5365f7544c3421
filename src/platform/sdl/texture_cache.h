#pragma once

#include <future>
#include <map>
#include <tuple>
#include <variant>

#include "platform/sdl/typesetter.h"
#include "platform/worker_thread.h"

namespace perigee {

/// What becomes of a frame that brings more new pictures than can be unpacked in its time.
enum class Loading {
  /// It waits for them.
  Exact,
  /// It shows them coarse, while another thread unpacks them for the frames that follow.
  Smooth,
};

/// Makes a texture when it is first needed, at the resolution it is needed in, and frees it when it is long unused or
/// others need the room.
class TextureCache {
 public:
  struct Texture {
    TextureHandle handle;
    int width = 0;
    int height = 0;
  };

  TextureCache(SDL_Renderer& renderer, Loading loading);

  void beginFrame(Milliseconds now);
  /// `zoom` is how many pixels of the screen one unit of it takes.
  const Texture& of(const Picture& picture, float zoom);
  const Texture& of(const TextBlock& text, float zoom);
  /// Whether this frame has had to do with a stand-in for some picture.
  bool behind() const { return behind_; }
  /// How many times a stand-in has been given, ever.
  int standIns() const { return standIns_; }

 private:
  struct Entry {
    Texture texture;
    std::future<SurfaceHandle> coming;
    std::size_t bytes = 0;
    Milliseconds lastUsed{0};
  };
  using PictureKey = std::pair<const Picture*, std::size_t>;
  using TextKey = std::tuple<std::string, int, int, float, float, Align, float>;
  using Key = std::variant<PictureKey, TextKey>;

  Entry& use(const Picture& picture, std::size_t level);
  void load(Entry& entry, const Picture& picture, std::size_t level);
  void loadSmoothly(Entry& entry, const Picture& picture, std::size_t level);
  const Texture& standIn(const Picture& picture);
  Texture upload(SurfaceHandle surface);
  /// Frees what was used longest ago, but nothing of this frame or the last.
  void makeRoom();

  SDL_Renderer& renderer_;
  Loading loading_;
  Typesetter typesetter_;
  std::map<Key, Entry> entries_;
  Milliseconds now_{0};
  Milliseconds lastFrame_{0};
  std::size_t loadedThisFrame_ = 0;
  bool behind_ = false;
  int standIns_ = 0;
  WorkerThread unpacker_;
};

}  // namespace perigee
