#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers the film that runs from `EscapeDemo_1` to the load of the ending, and its first half: the launch.
void registerEscape(GameManager& game);

}  // namespace perigee
