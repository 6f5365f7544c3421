#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers the cockpit's scan, which offers the exit to a character who is fit for it.
void registerVitalScan(GameManager& game);

}  // namespace perigee
