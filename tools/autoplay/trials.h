#pragma once

#include "autoplay/hand.h"

// Ways to try to break the game. Each takes a hand on a newly launched game and throws if it succeeds; the hand's
// script then repeats the fault. Those with a seed return how many taps the monkey made.
namespace perigee {

/// From some point of a walkthrough on the monkey butts in, and later it takes over. From where it stops, the automatic
/// player must reach the perfect ending. The invariants must hold at every frame.
int monkeyTrial(Hand& hand, unsigned seed);

/// What the game would save if it were closed after each tap and each timed step of the perfect walkthrough.
struct Cuts {
  int moments = 0;
  /// Without repeats: a relaunch knows nothing of the past but this file.
  std::vector<std::string> saves;
};
Cuts cutWalkthrough(Hand& hand);

/// The automatic player must reach the perfect ending from this save.
void resumeTrial(Hand& hand, const std::string& save);

/// A good save with bytes changed, or a well-formed one with any flags and extreme counters.
std::string spoil(const std::string& save, unsigned seed);

/// The game must stand the monkey on any save, and keep a copy of one that it cannot read.
int spoiltSaveTrial(Hand& hand, const std::string& save, unsigned seed);

}  // namespace perigee
