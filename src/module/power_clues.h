#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The flip cards, and the monitor's lift with the note behind it.
void registerPowerClues(GameManager& game);

}  // namespace perigee
