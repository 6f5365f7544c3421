#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers the core module's button, the way into its cockpit and the way out again.
void registerCockpitDoor(GameManager& game);

}  // namespace perigee
