#include "platform/sdl/sound_device.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <map>
#include <mutex>

#include "platform/asset_error.h"
#include "platform/sdl/ogg_file.h"
#include "platform/sound_stage.h"

namespace perigee {
namespace {

namespace fs = std::filesystem;

constexpr int kBufferFrames = 1024;

/// Sounds stay packed, and the device's thread decodes them as they play. Effects are all read at launch; music is read
/// when it is asked for and dropped when it has faded out.
class SoundDevice final : public AudioOutput {
 public:
  explicit SoundDevice(fs::path assets) : assets_(std::move(assets)) {}
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  ~SoundDevice() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool open() {
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kChannels;
    format.samples = kBufferFrames;
    format.callback = fill;
    format.userdata = this;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) return false;

    for (const auto& file : fs::directory_iterator(assets_ / "sounds")) {
      effects_.try_emplace(file.path().stem().string(), file.path());
    }
    setPaused(false);
    return true;
  }

  void playEffect(const std::string& name) override {
    const auto effect = effects_.find(name);
    if (effect == effects_.end()) throw AssetError("there is no sound " + name + " in " + assets_.string());
    SoundStage::Sound sound = effect->second.stream();
    const std::scoped_lock lock(mutex_);
    stage_.playEffect(name, std::move(sound));
  }

  void setMusic(const std::vector<MusicTrack>& tracks) override {
    std::vector<std::pair<MusicTrack, SoundStage::Sound>> added;
    for (const MusicTrack& track : tracks) {
      if (std::ranges::find(music_, track) != music_.end()) continue;
      added.emplace_back(track, OggFile(assets_ / "music" / (track.name + ".ogg")).stream());
    }
    music_ = tracks;

    // One lock for all, so that layers asked for together start together.
    const std::scoped_lock lock(mutex_);
    stage_.keepMusic(tracks);
    for (auto& [track, sound] : added) {
      if (!stage_.holds(track)) stage_.startMusic(track, std::move(sound));
    }
  }

  void setVolume(AudioBus bus, int decibels) override {
    const std::scoped_lock lock(mutex_);
    stage_.setVolume(bus, decibels);
  }

  void setPaused(bool paused) override { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

  void update() override {
    std::vector<SoundStage::Sound> finished;  // outlives the lock, so that freeing never holds up the device
    const std::scoped_lock lock(mutex_);
    if (failure_) std::rethrow_exception(failure_);
    finished = stage_.takeFinished();
  }

 private:
  static void fill(void* self, Uint8* buffer, int bytes) {
    auto& device = *static_cast<SoundDevice*>(self);
    const std::scoped_lock lock(device.mutex_);
    try {
      device.stage_.render({reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
    } catch (const AssetError&) {
      device.failure_ = std::current_exception();
    }
  }

  fs::path assets_;
  SDL_AudioDeviceID device_ = 0;
  std::map<std::string, OggFile> effects_;
  std::vector<MusicTrack> music_;  // all that is to sound

  std::mutex mutex_;  // guards what follows, which the device's thread uses
  SoundStage stage_;
  std::exception_ptr failure_;
};

}  // namespace

std::unique_ptr<AudioOutput> openSoundDevice(const fs::path& assets) {
  auto device = std::make_unique<SoundDevice>(assets);
  if (device->open()) return device;
  std::cerr << "no sound device, playing without sound: " << SDL_GetError() << '\n';
  return std::make_unique<AudioOutput>();
}

}  // namespace perigee
