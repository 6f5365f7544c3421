#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Taking a cube from the maker's tray, and the stamina that it gives.
void registerMealEating(GameManager& game);

}  // namespace perigee
