/*
 * Runs the real engine for tests and tools, and turns requests that cannot be met into exceptions.
 * The engine is replaced at each relaunch, while the save folder, the options and the events
 * gathered so far belong to the driver and live on. Events come in through the listener, possibly
 * from another thread, and wait under a lock until takeEvents fetches them. Time passes for the
 * engine only through wait.
 */
#include "playtest/driver.h"

#include <utility>

#include "app/composition.h"
#include "core/scene_names.h"
#include "platform/sdl/desktop.h"

namespace perigee {

// The options are moved first, so the body must read options_. An audio output from the caller is
// kept by reference and has to outlive the driver.
Driver::Driver(Options options, AudioOutput* audio, Saving saving)
    : options_(std::move(options)), saving_(saving), audio_(audio != nullptr ? *audio : silence_) {
  saveFolder_ = options_.saveFolder ? std::filesystem::path(*options_.saveFolder) : scratch_.emplace().path();
  relaunch();
}

void Driver::relaunch() {
  // The old engine must be gone before the new one starts on the same folder; assignment alone
  // would build the new one first.
  engine_.reset();
  engine_ = std::make_unique<Engine>(Host{.assetFolder = assetFolder(),
                                          .saveFolder = saveFolder_,
                                          .language = systemLanguageOf(options_.language.value_or("en")),
                                          .debug = options_.debug,
                                          .audio = audio_,
                                          .listener =
                                              [this](Event event) {
                                                const std::scoped_lock lock(eventsLock_);
                                                events_.push_back(std::move(event));
                                              },
                                          .openLink = [](const std::string& /*address*/) {},
                                          .dateAndTime = [this] { return date_ + engine_->now(); },
                                          .repeatsExactly = true,
                                          .waitsForSaves = saving_ == Saving::Waited},
                                     composeScene);
  load(kTitleScene);
}

void Driver::reopen() {
  engine_->quit();
  relaunch();
}

GameManager& Driver::game() {
  auto* game = engine_->find<GameManager>();
  if (game == nullptr) throw std::runtime_error(engine_->scene().name() + " has no state record");
  return *game;
}

void Driver::load(std::string_view scene) {
  if (scene != kTitleScene && scene != kGameScene && std::ranges::count(kEndingScenes, scene) == 0) {
    throw std::runtime_error("there is no scene " + std::string(scene));
  }
  engine_->openScene(std::string(scene));
}

void Driver::wait(Milliseconds duration) {
  // The date is date_ plus the engine's clock. Five seconds in the background leave the clock
  // where it was, so date_ has to grow by those five.
  if (engine_->inBackground()) date_ += duration;
  engine_->advance(duration);
}

void Driver::call(std::string_view handler) {
  // Being known is enough here: unlike tap, this runs a handler that no reachable button leads to.
  const bool known = engine_->scene().handlers().contains(handler) || engine_->overlay().handlers().contains(handler);
  if (!known) throw std::runtime_error("no handler " + std::string(handler));
  engine_->call(handler);
}

std::optional<Vec2> Driver::findButton(std::string_view handler) {
  for (const ReachableButton& button : buttons()) {
    if (std::ranges::count(button.object->handlers, handler) > 0) return button.point;
  }
  return std::nullopt;
}

void Driver::tap(std::string_view handler) {
  const auto point = findButton(handler);
  if (!point) throw std::runtime_error("no reachable button is bound to " + std::string(handler));
  engine_->tap(*point);
}

std::string Driver::text(Element label) {
  const Caption* caption = object(label).caption.get();
  if (caption == nullptr) throw std::runtime_error(label.name() + " is not a label");
  return textOf(*caption, engine_->localization().current()).words;
}

std::vector<Event> Driver::takeEvents() {
  const std::scoped_lock lock(eventsLock_);
  // The swap under the lock loses no event, and a second call straight away finds only what came
  // in between.
  return std::exchange(events_, {});
}

}  // namespace perigee
