#pragma once

#include "core/game_manager.h"
#include "core/rooms.h"

namespace perigee {

/// Puts room `MapNo` on screen and rebuilds its look from the state. A number that is no room changes nothing.
void DisplayMap(GameManager& game);

void registerRoomDisplay(GameManager& game);

}  // namespace perigee
