#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers the ways to and from the four places in the corners, and what there is to do in them.
void registerVisits(GameManager& game);

}  // namespace perigee
