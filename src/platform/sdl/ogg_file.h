#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sound_stream.h"

namespace perigee {

/// A baked sound, held as it is packed, which is a fraction of what its samples would take.
class OggFile {
 public:
  /// Throws AssetError, naming the file, if it is missing, cut short or damaged.
  explicit OggFile(std::filesystem::path path);

  /// Decodes as it is read. Any number may be open at once, and they may outlive this object.
  std::unique_ptr<SoundStream> stream() const;

 private:
  std::filesystem::path path_;
  std::shared_ptr<const std::string> bytes_;
};

}  // namespace perigee
