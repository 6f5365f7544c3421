#pragma once

#include <mutex>

#include "app/options.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/save_file.h"
#include "playtest/scratch_folder.h"

namespace perigee {

enum class Saving {
  /// Each save has landed before the next step, so that runs repeat and the file can be read at any moment.
  Waited,
  /// As in the game: on the writer's thread, beside the frames.
  InBackground,
};

/// The real game without a window or a sound device, on a virtual clock. What cannot be done throws.
class Driver {
 public:
  /// Starts in the title scene. Without a save folder it makes a temporary one; without `audio` it is silent.
  explicit Driver(Options options = {}, AudioOutput* audio = nullptr, Saving saving = Saving::Waited);

  /// Kills the game, without saving, and starts it again on the same save folder.
  void relaunch();
  /// The same after closing the window, which saves.
  void reopen();

  Engine& engine() { return *engine_; }
  /// Only in the game scene.
  GameManager& game();
  State& state() { return game().state; }
  std::filesystem::path saveFile() const { return saveFolder_ / kSaveFileName; }

  void load(std::string_view scene);
  void wait(Milliseconds duration);
  void call(std::string_view handler);

  std::vector<ReachableButton> buttons() { return engine_->tapMap().reachableButtons(); }
  bool canTap(std::string_view handler) { return findButton(handler).has_value(); }
  /// Taps a reachable button that is bound to the handler, through the hit test.
  void tap(std::string_view handler);

  /// An element's own switch.
  bool shown(Element element) { return object(element).shown; }
  /// It and all its parents are shown.
  bool visible(Element element) { return object(element).visible(); }
  std::string text(Element label);

  /// What has happened since this was last asked.
  std::vector<Event> takeEvents();

 private:
  const SceneObject& object(Element element) { return engine_->scene().object(element); }
  std::optional<Vec2> findButton(std::string_view handler);

  Options options_;
  Saving saving_;
  std::optional<ScratchFolder> scratch_;
  std::filesystem::path saveFolder_;
  /// The date at which the engine's clock read zero. It moves on while that clock stands still in the background.
  std::chrono::system_clock::time_point date_;
  AudioOutput silence_;
  AudioOutput& audio_;
  /// Saving in the background records from the writer's thread.
  std::mutex eventsLock_;
  std::vector<Event> events_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace perigee
