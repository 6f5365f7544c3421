#include "platform/sdl/sound_device.h"

#include <SDL.h>

#include <algorithm>
#include <future>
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

using Sounds = std::map<std::string, SoundStage::Sound>;

std::future<Sounds> decodeInBackground(std::vector<fs::path> files) {
  return std::async(std::launch::async, [files = std::move(files)] {
    Sounds sounds;
    for (const fs::path& file : files) sounds[file.stem().string()] = std::make_shared<Samples>(readOgg(file));
    return sounds;
  });
}

bool ready(const std::future<Sounds>& job) {
  return job.valid() && job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Effects are all decoded at launch; music is decoded when it is asked for and dropped when it has faded out.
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

    effectsJob_ = decodeInBackground({fs::directory_iterator(assets_ / "sounds"), fs::directory_iterator()});
    setPaused(false);
    return true;
  }

  void playEffect(const std::string& name) override {
    if (effectsJob_.valid()) effects_ = effectsJob_.get();
    const auto effect = effects_.find(name);
    if (effect == effects_.end()) throw AssetError("there is no sound " + name + " in " + assets_.string());
    const std::scoped_lock lock(mutex_);
    stage_.playEffect(effect->second);
  }

  void setMusic(const std::vector<MusicTrack>& tracks) override {
    const std::scoped_lock lock(mutex_);
    stage_.keepMusic(tracks);
    std::erase_if(waiting_, [&](const MusicTrack& track) { return !contains(tracks, track); });
    for (const MusicTrack& track : tracks) {
      if (!contains(music_, track) && !stage_.holds(track)) waiting_.push_back(track);
    }
    music_ = tracks;
  }

  void setVolume(AudioBus bus, int decibels) override {
    const std::scoped_lock lock(mutex_);
    stage_.setVolume(bus, decibels);
  }

  void setPaused(bool paused) override { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

  void update() override {
    if (ready(effectsJob_)) effects_ = effectsJob_.get();
    if (ready(musicJob_)) startWaiting(musicJob_.get());
    if (!musicJob_.valid() && !waiting_.empty()) decodeWaiting();

    std::vector<SoundStage::Sound> finished;  // outlives the lock, so that freeing never holds up the device
    const std::scoped_lock lock(mutex_);
    finished = stage_.takeFinished();
  }

 private:
  static bool contains(const std::vector<MusicTrack>& tracks, const MusicTrack& track) {
    return std::ranges::find(tracks, track) != tracks.end();
  }

  static void fill(void* self, Uint8* buffer, int bytes) {
    auto& device = *static_cast<SoundDevice*>(self);
    const std::scoped_lock lock(device.mutex_);
    device.stage_.render({reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
  }

  // One job for all, so that layers asked for together start together.
  void decodeWaiting() {
    std::vector<fs::path> files;
    for (const MusicTrack& track : waiting_) files.push_back(assets_ / "music" / (track.name + ".ogg"));
    musicJob_ = decodeInBackground(std::move(files));
  }

  void startWaiting(const Sounds& decoded) {
    const std::scoped_lock lock(mutex_);
    for (const MusicTrack& track : waiting_) {
      if (decoded.contains(track.name)) stage_.startMusic(track, decoded.at(track.name));
    }
    std::erase_if(waiting_, [&](const MusicTrack& track) { return decoded.contains(track.name); });
  }

  fs::path assets_;
  SDL_AudioDeviceID device_ = 0;
  Sounds effects_;
  std::vector<MusicTrack> music_;    // all that is to sound
  std::vector<MusicTrack> waiting_;  // the part of it that is not decoded yet
  std::future<Sounds> effectsJob_;
  std::future<Sounds> musicJob_;

  std::mutex mutex_;  // guards the stage, which the device's thread renders
  SoundStage stage_;
};

}  // namespace

std::unique_ptr<AudioOutput> openSoundDevice(const fs::path& assets) {
  auto device = std::make_unique<SoundDevice>(assets);
  if (device->open()) return device;
  std::cerr << "no sound device, playing without sound: " << SDL_GetError() << '\n';
  return std::make_unique<AudioOutput>();
}

}  // namespace perigee
