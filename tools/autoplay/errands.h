#pragma once

#include <string>
#include <vector>

#include "core/state.h"

namespace perigee {

/// In the order of `kEndingScenes`.
enum class Ending { Good, Great, Perfect };

/// The item bar goes wherever the character goes.
inline constexpr int kAnyRoom = 0;

/// One thing to do on the way to an ending.
struct Errand {
  int room;
  /// Handlers without their "PushButton_". Each brings the next within reach.
  std::vector<std::string> buttons;
  Flag done = nullptr;
  std::vector<Flag> needs;
  int level = 0;
  /// The lock that the last button opens.
  int lock = 0;
  /// The least ending that calls for it.
  Ending ending = Ending::Good;

  bool dueIn(const State& state) const;
};

/// Everything in the game that is done once and stays done.
const std::vector<Errand>& lastingErrands();

/// Due whenever the alien is out.
const Errand& giftErrand();

/// Makes the character fit for the scan, or takes a fit one through it and out.
const Errand& leavingErrand(const State& state);

}  // namespace perigee
