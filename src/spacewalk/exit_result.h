#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers the exit button, its question, and the count of who comes along, which grades the exit.
void registerExitResult(GameManager& game);

}  // namespace perigee
