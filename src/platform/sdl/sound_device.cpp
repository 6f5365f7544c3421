#include "platform/sdl/sound_device.h"

namespace perigee {

std::unique_ptr<AudioOutput> openSoundDevice(const std::filesystem::path& /*assets*/) {
  return std::make_unique<AudioOutput>();
}

}  // namespace perigee
