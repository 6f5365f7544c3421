#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace perigee {

/// Plays the real game, launched afresh for each test with an empty save folder.
class GameTest : public testing::Test, public Driver {
 public:
  using Driver::Driver;

  /// Relaunches into the game scene on whatever is saved, and waits for the opening fade to go.
  void resume();
  /// The same, on a save file that holds this progress.
  void startWith(State progress);
  /// Closes the window, as a player would, and comes back.
  void quitAndResume();

  /// Taps each in turn, leaving it the time to finish.
  void tapAndWait(std::initializer_list<std::string_view> handlers, Milliseconds each = 1s);

  /// The events of one kind since events were last taken.
  std::vector<std::string> happened(EventKind kind);
  /// The same as "500 SE_UI[4]": each with its milliseconds after `start`.
  std::vector<std::string> timeline(EventKind kind, Milliseconds start);
  /// How many reachable buttons are bound to this handler.
  std::ptrdiff_t buttonsBoundTo(std::string_view handler);
  /// Taps, and gives the timeline of the sounds until `duration` later.
  std::vector<std::string> soundsOf(std::string_view button, Milliseconds duration = 5s);

  void writeSaveFile(std::string_view content);
  /// What a relaunch would restore.
  State saved();
};

}  // namespace perigee
