#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Keeps the player at this wall, and taps from everything under the blocker, while a machine is at work.
inline void holdModule(GameManager& game, Element blocker) {
  game.hide(kModuleArrows);
  game.show(blocker);
}

inline void releaseModule(GameManager& game, Element blocker) {
  game.show(kModuleArrows);
  game.hide(blocker);
}

}  // namespace perigee
