/*
 * Unpacks one level of a picture from its place in the pack file into a new surface.
 */
#include "platform/sdl/picture_pixels.h"

#include <zstd.h>

#include <fstream>

#include "platform/asset_error.h"

namespace perigee {

SurfaceHandle decodePicture(const Picture& picture, std::size_t level) {
  const auto [width, height, offset, length] = picture.levels[level];
  std::string packed(length, '\0');
  std::ifstream(picture.pack, std::ios::binary)
      .seekg(static_cast<std::streamoff>(offset))
      .read(packed.data(), static_cast<std::streamsize>(length));
  SurfaceHandle surface = makeSurface(width, height);
  const std::size_t bytes = picture.levels[level].bytes();
  // Zstd's error codes never equal the expected size, so one comparison catches both errors and
  // wrong lengths. A pack that cannot be opened leaves only zeros, which are no zstd frame, and
  // ends here too.
  if (ZSTD_decompress(surface->pixels, bytes, packed.data(), length) != bytes) {
    throw AssetError("the picture " + picture.name + " in " + picture.pack.string() + " is broken");
  }
  return surface;
}

}  // namespace perigee
