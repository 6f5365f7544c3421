#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio_output.h"

namespace perigee {

/// The machine's sound device, playing the sounds and music baked into `assets`.
std::unique_ptr<AudioOutput> openSoundDevice(const std::filesystem::path& assets);

}  // namespace perigee
