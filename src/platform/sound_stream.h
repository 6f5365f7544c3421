#pragma once

#include <cstddef>
#include <cstdint>

namespace perigee {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

/// One playing of a sound: left and right samples in turn. Reading throws AssetError if the sound is broken.
class SoundStream {
 public:
  virtual ~SoundStream() = default;

  /// In samples, counting both channels.
  virtual std::size_t size() const = 0;
  virtual void seek(std::size_t position) = 0;
  /// There must be a sample left.
  virtual std::int16_t next() = 0;
};

}  // namespace perigee
