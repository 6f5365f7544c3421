#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers the second half of the escape, from `EscapeDemo_8` on: the fall to Earth.
void registerDescent(GameManager& game);

}  // namespace perigee
