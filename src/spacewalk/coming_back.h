#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Starts the way in through the exterior hatch, which must be opening already.
void Back_Map1_H1_01(GameManager& game);

void registerComingBack(GameManager& game);

}  // namespace perigee
