#pragma once

#include "autoplay/errands.h"
#include "autoplay/hand.h"

namespace perigee {

/// Plays to an ending from wherever the game is, by taps on reachable buttons alone. It reads the state to decide. For
/// the perfect ending it does all there is to do; for the others, no more than they take.
///
///     Hand hand(driver);
///     hand.afterFrame = [&] { draw(driver.engine()); };
///     AutoPlayer(hand, Ending::Perfect).play();
class AutoPlayer {
 public:
  AutoPlayer(Hand& hand, Ending goal) : hand_(hand), driver_(hand.driver()), goal_(goal) {}

  /// Until the ending has been seen and the title is back. Throws if it finds no way on.
  void play() {
    while (!finished()) takeTurn();
  }
  bool finished() const { return finished_; }
  /// Waits for what is under way to end, and makes one tap if there is anything to tap.
  void takeTurn();

 private:
  /// Each of these gives the handler to tap, if any.
  using Choice = std::optional<std::string>;

  void lookAround();
  Choice choose();
  Choice pursue(const Errand& errand);
  Choice nextDial(int number) const;
  Choice dismiss() const;
  Choice travelInside(int room) const;
  Choice travelOutside(int room) const;
  Choice firstReachable(std::initializer_list<std::string_view> buttons) const;
  const Errand& nextErrand() const;
  void letStepsRun();

  Hand& hand_;
  Driver& driver_;
  Ending goal_;
  std::vector<std::string> reachable_;
  /// The game keeps no record of it.
  bool gifted_ = false;
  bool endingSeen_ = false;
  bool finished_ = false;
  std::ptrdiff_t errandsDone_ = 0;
  int turnsWithoutProgress_ = 0;
  std::string intent_;
};

}  // namespace perigee
