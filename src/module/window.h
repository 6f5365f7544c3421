#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The first companion and the three papers at the window.
void registerWindow(GameManager& game);

}  // namespace perigee
