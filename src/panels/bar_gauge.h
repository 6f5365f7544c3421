#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Shows the first `count` of a row of bars. A count that the row cannot show changes nothing.
inline void fillBars(GameManager& game, ElementRange bars, int count) {
  if (count < 0 || count > bars.last - bars.first + 1) return;
  for (int bar = bars.first; bar <= bars.last; ++bar) game.setShown(Element{bars.array, bar}, bar - bars.first < count);
}

}  // namespace perigee
