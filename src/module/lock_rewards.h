#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Schedules the chain that opens or wakes what the lock guarded.
void startLockReward(GameManager& game, int lock);

void registerLockRewards(GameManager& game);

}  // namespace perigee
