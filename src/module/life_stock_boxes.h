#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The life unit's two stock boxes and what lies in them.
void registerLifeStockBoxes(GameManager& game);

}  // namespace perigee
