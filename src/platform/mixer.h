/*
 * Stands between the game and the audio output. Effects, pausing and updates go straight through,
 * while the music and the volumes are also remembered here, so that callers can ask for them.
 */
#pragma once

#include <array>

#include "platform/audio_output.h"
#include "platform/journal.h"

namespace perigee {

/// The two volumes and the music now sounding. One mixer serves all scenes.
class Mixer {
 public:
  static constexpr int kFullVolume = 0;
  static constexpr int kMuted = -80;

  // Both are held by reference and must outlive the mixer.
  Mixer(AudioOutput& output, const Journal& journal) : output_(output), journal_(journal) {}

  void playEffect(const std::string& name) { output_.playEffect(name); }
  void setPaused(bool paused) { output_.setPaused(paused); }
  void update() { output_.update(); }

  const std::vector<MusicTrack>& music() const { return music_; }
  void setMusic(std::vector<MusicTrack> tracks);

  int volume(AudioBus bus) const { return decibels_[static_cast<std::size_t>(bus)]; }
  void setVolume(AudioBus bus, int decibels);

 private:
  AudioOutput& output_;
  const Journal& journal_;
  std::vector<MusicTrack> music_;
  // Indexed by the number of the AudioBus, which must be 0 or 1. These starting values are not
  // sent to the output; only setVolume does that.
  std::array<int, 2> decibels_{kFullVolume, kFullVolume};
};

}  // namespace perigee
