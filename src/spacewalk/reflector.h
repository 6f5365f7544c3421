#pragma once

#include "core/game_manager.h"

namespace perigee {

void registerReflector(GameManager& game);

}  // namespace perigee
