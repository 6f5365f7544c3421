#pragma once

#include "core/game_manager.h"

namespace perigee {

inline constexpr int kLockCount = 15;

/// The elements of a lock's panel, `CI_Ans01` to `CI_Ans15`.
ElementArray lockPanel(int lock);

/// Shows lock 1 to 15, and makes it what a hint would be about.
void openLock(GameManager& game, int lock);

}  // namespace perigee
