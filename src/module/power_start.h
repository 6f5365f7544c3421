#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The three moves that bring the module back: the system switch, the light and the chip.
void registerPowerStart(GameManager& game);

}  // namespace perigee
