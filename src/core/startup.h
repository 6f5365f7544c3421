#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Brings the freshly loaded scene into the state that the restored record describes.
void resumeGame(GameManager& game);

void registerStartup(GameManager& game);

}  // namespace perigee
