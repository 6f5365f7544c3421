#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The dials and solve steps of all fifteen locks, and the openers that do nothing but open one.
void registerLocks(GameManager& game);

}  // namespace perigee
