#pragma once

#include <random>

#include "autoplay/hand.h"

namespace perigee {

/// Chance that comes out the same for a seed with every compiler.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  int below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
  bool oneIn(std::size_t chances) { return below(chances) == 0; }

 private:
  std::mt19937 engine_;
};

/// Taps whatever it can reach, at any pace, and now and then quits, kills or leaves the game.
class Monkey {
 public:
  Monkey(Hand& hand, Dice& dice) : hand_(hand), dice_(dice) {}

  /// Throws if a minute goes by with nothing to tap.
  void play(int taps);

 private:
  std::vector<ReachableButton> awaitButtons();
  void pause();
  void interrupt();

  Hand& hand_;
  Dice& dice_;
  /// The longest pause for the time being, in frames.
  int pace_ = 1;
};

}  // namespace perigee
