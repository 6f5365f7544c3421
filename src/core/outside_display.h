#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Area 1 to 9.
void displayArea(GameManager& game, int area);
void displayEscape(GameManager& game);

/// Shows the arrows that lead from an area to another, as far as the EM unit can fly.
void showOutsideArrows(GameManager& game, int area);

}  // namespace perigee
