#include "platform/sdl/picture_pixels.h"

#include <SDL_image.h>

#include <fstream>
#include <span>

namespace perigee {
namespace {

constexpr Uint32 kAlphaMask = 0xFF000000;

/// Transparent pixels are stored black, and filtering would draw that as a dark fringe. This gives each the colour of
/// a visible neighbour.
void bleedEdges(SDL_Surface& surface) {
  const auto stride = static_cast<std::size_t>(surface.pitch) / sizeof(Uint32);
  const std::span pixels(static_cast<Uint32*>(surface.pixels), stride * static_cast<std::size_t>(surface.h));
  for (std::size_t at = 0; at < pixels.size(); ++at) {
    if ((pixels[at] & kAlphaMask) != 0) continue;
    for (const std::size_t neighbour : {at - 1, at + 1, at - stride, at + stride}) {
      if (neighbour < pixels.size() && (pixels[neighbour] & kAlphaMask) != 0) {
        pixels[at] = pixels[neighbour] & ~kAlphaMask;
      }
    }
  }
}

}  // namespace

SurfaceHandle decodePicture(const Picture& picture, std::size_t level) {
  const auto [offset, length] = picture.levels[level];
  std::string png(length, '\0');
  std::ifstream(picture.pack, std::ios::binary)
      .seekg(static_cast<std::streamoff>(offset))
      .read(png.data(), static_cast<std::streamsize>(length));
  const std::string failure = "the picture " + picture.name + " in " + picture.pack.string() + " is broken";
  const SurfaceHandle decoded(
      required(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(length)), /*freesrc=*/1), failure));
  SurfaceHandle surface(required(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), failure));
  bleedEdges(*surface);
  return surface;
}

}  // namespace perigee
