#pragma once

#include <filesystem>

#include "platform/sound_stage.h"

namespace perigee {

/// Decodes a baked sound, on any thread. Throws AssetError, naming the file, if it is missing or broken.
Samples readOgg(const std::filesystem::path& file);

}  // namespace perigee
