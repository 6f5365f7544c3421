#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Shown while the character travels, inside or out: the room, the arrows and the monitor's button take no taps.
inline constexpr Element kTravelGuard{"travelGuard"};

/// Clears every room flag, so that no arrow answers until the next room is shown.
void MapFlagOFF(GameManager& game);
void Map1_W_ItemCha_Hide01(GameManager& game);

void registerMoves(GameManager& game);

}  // namespace perigee
