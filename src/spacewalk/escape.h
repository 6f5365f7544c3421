#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Starts the film, which runs until it loads the ending.
void EscapeDemo_1(GameManager& game);

/// Registers the first half of the escape: the launch.
void registerEscape(GameManager& game);

}  // namespace perigee
