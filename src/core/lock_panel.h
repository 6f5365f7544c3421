#pragma once

#include "core/game_manager.h"

namespace perigee {

inline constexpr int kLockCount = 15;

/// The elements of a lock's panel, `CI_Ans01` to `CI_Ans15`.
ElementArray lockPanel(int lock);

/// Shows lock 1 to 15, and makes it what a hint would be about.
void openLock(GameManager& game, int lock);

/// Gives the lock's panel its dials or its open look, as the lock is. Every clue of the lock stamps its emblem along
/// with the open look, so that the player sees which clues are done with.
void showLockLook(GameManager& game, int lock);

}  // namespace perigee
