/*
 * Declares the function that hooks up the dark hatches' handlers.
 */
#pragma once

#include "core/game_manager.h"

namespace perigee {

void registerDarkHatches(GameManager& game);

}  // namespace perigee
