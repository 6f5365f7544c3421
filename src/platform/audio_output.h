#pragma once

#include <string>
#include <vector>

namespace perigee {

enum class AudioBus { Music, Effects };

struct MusicTrack {
  std::string name;
  bool loops = true;

  bool operator==(const MusicTrack&) const = default;
};

/// Where sound goes. This base class is silence.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void playEffect(const std::string& /*name*/) {}
  /// Every track that is to sound from now on. Those already sounding go on unbroken.
  virtual void setMusic(const std::vector<MusicTrack>& /*tracks*/) {}
  virtual void setVolume(AudioBus /*bus*/, int /*decibels*/) {}
  virtual void setPaused(bool /*paused*/) {}
  /// Called every frame. Throws AssetError if a sound has turned out to be broken.
  virtual void update() {}
};

}  // namespace perigee
