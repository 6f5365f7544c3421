/*
 * Launches the game on a prepared or existing save file, and turns the engine's events into lists
 * that a test can compare. Taking events uses them up, so asking for one kind also drops the
 * events of every other kind gathered so far.
 */
#include "support/game_test.h"

#include "core/scene_names.h"
#include "platform/files.h"

namespace perigee {

void GameTest::resume() {
  relaunch();
  load(kGameScene);
  wait(2s);
  // Drops what the launch and the fade brought, so that a test starts with no events.
  takeEvents();
}

void GameTest::startWith(State progress) {
  // Must be written before resume, whose relaunch reads it.
  SaveFile(saveFile(), engine().journal()).write(savedFields(progress));
  resume();
}

void GameTest::quitAndResume() {
  engine().quit();
  resume();
}

void GameTest::tapAndWait(std::initializer_list<std::string_view> handlers, Milliseconds each) {
  for (const std::string_view handler : handlers) {
    tap(handler);
    wait(each);
  }
}

std::vector<std::string> GameTest::happened(EventKind kind) {
  std::vector<std::string> names;
  for (const Event& event : takeEvents()) {
    if (event.kind == kind) names.push_back(event.name);
  }
  return names;
}

std::vector<std::string> GameTest::timeline(EventKind kind, Milliseconds start) {
  std::vector<std::string> lines;
  for (const Event& event : takeEvents()) {
    // An event at 12500 with a start of 12000 gives "500 " and its name.
    if (event.kind == kind) lines.push_back(std::to_string((event.time - start).count()) + ' ' + event.name);
  }
  return lines;
}

std::ptrdiff_t GameTest::buttonsBoundTo(std::string_view handler) {
  return std::ranges::count_if(buttons(), [&](const ReachableButton& button) {
    return std::ranges::count(button.object->handlers, handler) > 0;
  });
}

std::vector<std::string> GameTest::soundsOf(std::string_view button, Milliseconds duration) {
  // Clears older events, which would otherwise be listed with negative times.
  takeEvents();
  const Milliseconds start = engine().now();
  tapAndWait({button}, duration);
  return timeline(EventKind::Sound, start);
}

void GameTest::writeSaveFile(std::string_view content) { ASSERT_FALSE(replaceFile(saveFile(), content)); }

State GameTest::saved() {
  State progress;
  SaveFile(saveFile(), engine().journal()).restore(savedFields(progress));
  return progress;
}

}  // namespace perigee
