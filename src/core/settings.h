/*
 * Declares the call that binds the settings panel's handlers to a game.
 */
#pragma once

#include "core/game_manager.h"

namespace perigee {

void registerSettings(GameManager& game);

}  // namespace perigee
