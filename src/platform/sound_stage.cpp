/*
 * Mixes effects and music into interleaved stereo, one left and right pair at a time. Each voice
 * is scaled by its own fade and by the volume of its bus, and the sum then passes through a
 * limiter. The other calls only add voices or set targets, and `render` moves the gains towards
 * them. Voices that have ended stay in the list, silent, until `takeFinished` hands their sounds
 * back.
 */
#include "platform/sound_stage.h"

#include <algorithm>
#include <cmath>

#include "platform/mixer.h"

namespace perigee {
namespace {

constexpr float kFadeInSeconds = 0.2F;
constexpr float kFadeOutSeconds = 0.7F;
constexpr float kVolumeSeconds = 0.03F;
constexpr float kLimiterReleaseSeconds = 1.0F;
constexpr float kCeiling = 0.95F;
constexpr float kFullScale = 32768;

}  // namespace

// Moves by at most one step per frame and lands exactly on the target, which `off` relies on when
// it compares with 0. Rising from 0 to 1 in 0.2 s takes 8820 steps.
float SoundStage::Ramp::step(float riseSeconds, float fallSeconds) {
  value = std::clamp(target, value - 1 / (fallSeconds * kSampleRate), value + 1 / (riseSeconds * kSampleRate));
  return value;
}

void SoundStage::playEffect(const std::string& name, Sound sound) {
  // Two handlers of one tap may ask for the same sound, which would only double its loudness.
  const auto justStarted = [&](const Voice& voice) {
    // Position 0 means that nothing of it has been rendered yet. Once it has, the same effect may
    // start again and overlap itself.
    return voice.bus == AudioBus::Effects && voice.track.name == name && voice.position == 0;
  };
  if (std::ranges::any_of(voices_, justStarted)) return;
  voices_.push_back({.sound = std::move(sound), .bus = AudioBus::Effects, .track = {.name = name, .loops = false}});
}

void SoundStage::startMusic(const MusicTrack& track, Sound sound) {
  const auto leader = std::ranges::find_if(voices_, [&](const Voice& voice) {
    // A loop that is fading out does not lead, and effects never do, as they do not loop.
    return track.loops && voice.track.loops && voice.fade.target > 0 && voice.sound->size() == sound->size();
  });
  const std::size_t position = leader == voices_.end() ? 0 : leader->position;
  if (position != 0) sound->seek(position);
  voices_.push_back({.sound = std::move(sound),
                     .bus = AudioBus::Music,
                     .track = track,
                     .fade = {.value = track.loops ? 0.0F : 1.0F},
                     .position = position});
}

void SoundStage::keepMusic(const std::vector<MusicTrack>& tracks) {
  for (Voice& voice : voices_) {
    if (voice.bus != AudioBus::Music) continue;
    // Only the target changes, so a track called back halfway through its fade rises from where it
    // is.
    voice.fade.target = std::ranges::find(tracks, voice.track) == tracks.end() ? 0 : 1;
  }
}

bool SoundStage::holds(const MusicTrack& track) const {
  return std::ranges::any_of(voices_,
                             [&](const Voice& voice) { return voice.bus == AudioBus::Music && voice.track == track; });
}

void SoundStage::setVolume(AudioBus bus, int decibels) {
  // -20 decibels gives a gain of 0.1. Muting needs an exact 0, which the power would never reach.
  volumes_[static_cast<std::size_t>(bus)].target =
      decibels <= Mixer::kMuted ? 0 : std::pow(10.0F, static_cast<float>(decibels) / 20);
}

void SoundStage::render(std::span<float> out) {
  std::ranges::fill(out, 0.0F);
  for (std::size_t at = 0; at + kChannels <= out.size(); at += kChannels) {
    renderFrame(out.subspan(at, kChannels));
    limit(out.subspan(at, kChannels));
  }
}

void SoundStage::renderFrame(std::span<float> frame) {
  // Once per frame and before the voices, so that all voices of a bus get the same volume.
  for (Ramp& volume : volumes_) volume.step(kVolumeSeconds, kVolumeSeconds);
  for (Voice& voice : voices_) {
    SoundStream& sound = *voice.sound;
    // `next` must not be called without a sample left.
    if (voice.position >= sound.size()) continue;
    const float volume = volumes_[static_cast<std::size_t>(voice.bus)].value;
    const float gain = voice.fade.step(kFadeInSeconds, kFadeOutSeconds) * volume / kFullScale;
    for (float& channel : frame) channel += gain * static_cast<float>(sound.next());
    voice.position += kChannels;
    if (voice.track.loops && voice.position == sound.size()) {
      sound.seek(0);
      voice.position = 0;
    }
  }
}

// Quick taps can pile up any number of effects: turn everything down for a moment rather than clip.
void SoundStage::limit(std::span<float> frame) {
  // Never below the ceiling, so the gain stays at 1 or less. A peak of 1.9 halves it at once, and
  // it takes half a second to climb back.
  const float peak = std::max({std::abs(frame[0]), std::abs(frame[1]), kCeiling});
  limiterGain_ = std::min(limiterGain_ + 1 / (kLimiterReleaseSeconds * kSampleRate), kCeiling / peak);
  for (float& channel : frame) channel *= limiterGain_;
}

std::vector<SoundStage::Sound> SoundStage::takeFinished() {
  std::vector<Sound> finished;
  for (Voice& voice : voices_) {
    if (voice.finished()) finished.push_back(std::move(voice.sound));
  }
  // Moving a sound out leaves its voice null. Such voices must go before anything else looks at
  // the list, since `finished` and `renderFrame` dereference the sound.
  std::erase_if(voices_, [](const Voice& voice) { return !voice.sound; });
  return finished;
}

}  // namespace perigee
