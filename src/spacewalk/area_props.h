#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Puts out what area 1 to 9 has to offer, before it comes into view.
void setUpArea(GameManager& game, int area);

void registerAreaProps(GameManager& game);

}  // namespace perigee
