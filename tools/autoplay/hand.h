#pragma once

#include "playtest/driver.h"

namespace perigee {

/// All that a person can do to the game, and no more. It notes what it does as a playtest script.
class Hand {
 public:
  explicit Hand(Driver& driver) : driver_(driver) {}

  /// Called before and after each tap, with the button's handler.
  std::function<void(std::string_view handler)> beforeTap;
  std::function<void(std::string_view handler)> afterTap;
  /// Called each time the clock has moved on by `frame`, or by the rest of a wait.
  std::function<void()> afterFrame;
  Milliseconds frame = Engine::kFrame;

  Driver& driver() { return driver_; }

  void tap(std::string_view handler);
  /// For one of several buttons with the same handler.
  void tap(const ReachableButton& button);
  void wait(Milliseconds duration);
  void setInBackground(bool inBackground);
  /// Starts the game again on whatever it last saved.
  void kill();
  /// Closes the window, which saves, and starts the game again.
  void quit();

  int taps() const { return taps_; }
  /// Repeats everything so far, given the save file that the driver started with.
  std::string script() const;

 private:
  void note(std::string_view line);
  void tapped(std::string_view handler);

  Driver& driver_;
  std::string script_;
  /// Waiting that is not in the script yet, because more may follow.
  Milliseconds waited_{0};
  int taps_ = 0;
};

}  // namespace perigee
