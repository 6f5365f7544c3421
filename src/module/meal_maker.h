#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The life unit's meal-cube maker: its menu page, the making of a cube, and the algae tank that feeds it.
void registerMealMaker(GameManager& game);

}  // namespace perigee
