/*
 * Passes new music and volumes on to the output and keeps them for reading back.
 */
#include "platform/mixer.h"

namespace perigee {

void Mixer::setMusic(std::vector<MusicTrack> tracks) {
  // Asking for the music already set does not disturb the output.
  if (tracks == music_) return;
  music_ = std::move(tracks);
  output_.setMusic(music_);
}

void Mixer::setVolume(AudioBus bus, int decibels) {
  decibels_[static_cast<std::size_t>(bus)] = decibels;
  output_.setVolume(bus, decibels);
  journal_.record(EventKind::Mixer, (bus == AudioBus::Music ? "BGMVol=" : "SEVol=") + std::to_string(decibels));
}

}  // namespace perigee
