#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Writes the moves left into both counters beside the character.
void ActLimCountCheck(GameManager& game);

void registerFlight(GameManager& game);

}  // namespace perigee
