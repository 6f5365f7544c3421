#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace perigee {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

/// Owns a C handle.
template <typename Kind, auto Release>
using Handle = std::unique_ptr<Kind, Releaser<Release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Passes a new handle on, or throws with SDL's reason why there is none.
template <typename Kind>
Kind* required(Kind* handle, const std::string& failure) {
  if (handle == nullptr) throw std::runtime_error(failure + ": " + SDL_GetError());
  return handle;
}

inline SurfaceHandle makeSurface(int width, int height) {
  return SurfaceHandle(
      required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "out of memory"));
}

}  // namespace perigee
