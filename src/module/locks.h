#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Schedules the chain that opens or wakes what the lock guarded.
void startLockReward(GameManager& game, int lock);

/// The dials and solve steps of all fifteen locks, and the openers that do nothing but open one.
void registerLocks(GameManager& game);
void registerLockRewards(GameManager& game);

}  // namespace perigee
