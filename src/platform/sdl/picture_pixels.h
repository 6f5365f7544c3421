#pragma once

#include "platform/picture_catalog.h"
#include "platform/sdl/handles.h"

namespace perigee {

/// Reads one level of a picture from its pack, on any thread.
SurfaceHandle decodePicture(const Picture& picture, std::size_t level);

}  // namespace perigee
