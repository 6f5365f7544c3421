#pragma once

#include "core/game_manager.h"

// The care capsule of wall 3.
namespace perigee {

void registerCareSockets(GameManager& game);
void registerCareStockBoxes(GameManager& game);
void registerCarePrograms(GameManager& game);

}  // namespace perigee
