#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Putting the loose parts back on the four units, and the covers that then open on their locks.
void registerUnitRepair(GameManager& game);

}  // namespace perigee
