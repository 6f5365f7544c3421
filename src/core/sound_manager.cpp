#include "core/sound_manager.h"

#include "core/sounds.h"
#include "platform/engine.h"

namespace perigee {
namespace {

constexpr ElementArray SE_Title{"SE_Title"};

/// A pair of buttons, each named for the state that it shows.
struct Switch {
  std::string_view name;
  AudioBus bus;
  ElementArray buttons;
};

constexpr Switch kSwitches[] = {
    {"BGM", AudioBus::Music, {"Button_BGM"}},
    {"SE", AudioBus::Effects, {"Button_SE"}},
};

void showSwitch(const Component& sound, const Switch& which, bool on) {
  sound.showOnly(which.buttons.range(0, 1), on ? 1 : 0);
}

void turn(const Component& sound, const Switch& which, bool on) {
  sound.play(UiSound::Tap);
  showSwitch(sound, which, on);
  sound.engine().mixer().setVolume(which.bus, on ? Mixer::kFullVolume : Mixer::kMuted);
  sound.restartTween(std::string(which.name) + (on ? "ON" : "OFF") + "Icon_Tap01");
}

}  // namespace

void SoundManager::registerHandlers() {
  for (const Switch& which : kSwitches) {
    const std::string button = "PushButton_" + std::string(which.name);
    on(button + "_ON", [this, &which] { turn(*this, which, false); });
    on(button + "_OFF", [this, &which] { turn(*this, which, true); });
  }
  on("map1_3_Use03_SE14", [this] { play(SE_BG[14]); });
  on("map1_3_Use03_SE15", [this] { play(SE_BG[15]); });
  on("TorvaneLogo01", [this] { play(SE_Title[0]); });
}

void SoundManager::start() {
  // The mixer outlives the scene, so it may have been muted in an earlier one.
  for (const Switch& which : kSwitches) showSwitch(*this, which, engine().mixer().volume(which.bus) != Mixer::kMuted);
}

}  // namespace perigee
