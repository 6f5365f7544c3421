/*
 * Connects the corner paddles' buttons and steps to their handlers.
 */
#pragma once

#include "core/game_manager.h"

namespace perigee {

void registerSystemPaddles(GameManager& game);

}  // namespace perigee
