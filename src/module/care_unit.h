#pragma once

#include "core/game_manager.h"

// The care capsule of wall 3.
namespace perigee {

void registerCareSockets(GameManager& game);
void registerCareStock(GameManager& game);
void registerCarePrograms(GameManager& game);

}  // namespace perigee
