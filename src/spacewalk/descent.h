#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Starts the second half of the escape: the fall to Earth.
void EscapeDemo_8(GameManager& game);

void registerDescent(GameManager& game);

}  // namespace perigee
