#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers all that can be picked up outside, in the areas and in the places visited.
void registerPickups(GameManager& game);

}  // namespace perigee
