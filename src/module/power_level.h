#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The level-up button, its count-up and the raise.
void registerPowerLevel(GameManager& game);

}  // namespace perigee
