#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio_output.h"
#include "platform/sound_stream.h"

namespace perigee {

/// Adds up all that is sounding. It is not thread-safe: its owner keeps `render` apart from the other calls.
class SoundStage {
 public:
  using Sound = std::unique_ptr<SoundStream>;

  void playEffect(const std::string& name, Sound sound);

  /// Fades a track in. A loop falls in step with the playing loops of its length, or else starts from the top.
  void startMusic(const MusicTrack& track, Sound sound);
  /// Fades out all music but these tracks; one of them that was fading out comes back.
  void keepMusic(const std::vector<MusicTrack>& tracks);
  bool holds(const MusicTrack& track) const;

  void setVolume(AudioBus bus, int decibels);

  /// Fills `out` with the next samples. Throws AssetError if a sound turns out to be broken.
  void render(std::span<float> out);
  /// Gives up the sounds that have ended.
  std::vector<Sound> takeFinished();

 private:
  /// A gain that moves to its target gradually, since a jump would click.
  struct Ramp {
    float value = 1;
    float target = 1;

    float step(float riseSeconds, float fallSeconds);
    bool off() const { return value == 0 && target == 0; }
  };

  struct Voice {
    Sound sound;
    AudioBus bus;
    MusicTrack track;
    Ramp fade{};
    std::size_t position = 0;

    bool finished() const { return position >= sound->size() || fade.off(); }
  };

  void renderFrame(std::span<float> frame);
  void limit(std::span<float> frame);

  std::vector<Voice> voices_;
  std::array<Ramp, 2> volumes_;
  float limiterGain_ = 1;
};

}  // namespace perigee
