#include "measurements.h"

#include <SDL.h>

#include <thread>

#include "autoplay/auto_player.h"
#include "core/scene_names.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/sound_device.h"
#include "platform/sdl/window.h"

namespace perigee {
namespace {

constexpr int kReplays = 3;
/// About one frame a second: often enough to see every room and most panels.
constexpr int kReplayStride = 60;
/// The studio's logo rests for 700 ms from here, in front of the title's moving sky.
constexpr Milliseconds kLogoAtRest = 2700ms;

/// The game as it is launched, but on the driver's clock.
struct Rig {
  Window window{"Perigee"};
  std::unique_ptr<AudioOutput> sound = openSoundDevice(assetFolder());
  Driver driver{{}, sound.get(), Saving::InBackground};

  bool draw() {
    SDL_PumpEvents();
    return window.draw(driver.engine());
  }

  bool loadedAScene() { return std::ranges::count(driver.takeEvents(), EventKind::Scene, &Event::kind) > 0; }

  int framesDrawnIn(Milliseconds time) {
    const int before = window.framesDrawn();
    const std::jthread closer([time] {
      std::this_thread::sleep_for(time);
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    });
    window.run(driver.engine());
    return window.framesDrawn() - before;
  }
};

void playFromTheStart(Hand& hand) {
  std::filesystem::remove(hand.driver().saveFile());
  AutoPlayer(hand, Ending::Perfect).play();
}

/// A frame is all that happens from one picture to the next: taps, timed steps, saving, loading pictures and drawing.
/// Each frame drawn also tells how many screens of pixels it blended.
Json timeFrames(Rig& rig, int stride) {
  Stopwatch frames;
  Stopwatch loads;
  std::vector<double> blended;
  std::string lastTap;
  std::pair<double, std::string> worst;
  Hand hand(rig.driver);
  hand.afterTap = [&](std::string_view handler) { lastTap = handler; };
  hand.afterFrame = [&, frame = 0]() mutable {
    const bool loaded = rig.loadedAScene();
    const bool drawn = (loaded || ++frame % stride == 0) && rig.draw();
    if (drawn) blended.push_back(rig.window.screensBlended());
    if (loaded) {
      if (rig.driver.engine().scene().name() == kGameScene) loads.lap();
    } else if (drawn) {
      worst = std::max(worst, {frames.lap(), lastTap});
    }
    frames.restart();
    loads.restart();
  };
  playFromTheStart(hand);
  return {{"frames", frames.summary()},
          {"loads", loads.summary()},
          {"blended", spreadOf(blended)},
          {"worstAfter", worst.second}};
}

}  // namespace

Json playInWindow(int stride) {
  Rig rig;
  Json result = timeFrames(rig, stride);
  result["peak"] = residentMiB("VmHWM:");
  for (int replay = 0; replay < kReplays; ++replay) {
    timeFrames(rig, std::max(stride, kReplayStride));
    result["afterReplays"].push_back(residentMiB("VmRSS:"));
  }
  return result;
}

Json playUnseen() {
  const double start = wallClock();
  Driver driver;
  Hand hand(driver);
  playFromTheStart(hand);
  return {{"played", driver.engine().now().count()}, {"took", wallClock() - start}};
}

Json standIdle() {
  Rig rig;
  Engine& engine = rig.driver.engine();
  rig.framesDrawnIn(300ms);  // for the events of a window that opens
  engine.advance(kLogoAtRest - engine.now());
  rig.driver.tap("ConsentAccept");
  while (rig.draw()) {
  }
  const int still = rig.framesDrawnIn(400ms);
  engine.advance(5s);
  const int moving = rig.framesDrawnIn(1s);
  engine.setInBackground(true);
  const Vec2 size = rig.window.size();
  return {{"still", still},
          {"moving", moving},
          {"background", rig.framesDrawnIn(1s)},
          {"width", static_cast<int>(size.x)},
          {"height", static_cast<int>(size.y)}};
}

}  // namespace perigee
