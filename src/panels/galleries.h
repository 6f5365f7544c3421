/*
 * Offers the one call that wires the picture galleries' buttons.
 */
#pragma once

#include "core/game_manager.h"

namespace perigee {

void registerGalleries(GameManager& game);

}  // namespace perigee
