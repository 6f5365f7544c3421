/*
 * Declares the call that binds the debug panel's buttons to a game.
 */
#pragma once

#include "core/game_manager.h"

namespace perigee {

void registerDebugPanel(GameManager& game);

}  // namespace perigee
