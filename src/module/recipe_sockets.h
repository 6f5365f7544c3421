#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The life unit's page of six sockets for recipe cartridges.
void registerRecipeSockets(GameManager& game);

}  // namespace perigee
