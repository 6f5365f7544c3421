#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Shows every truss and paddle that is attached.
void map2_SAM_AttachCheck(GameManager& game);

void registerWings(GameManager& game);

}  // namespace perigee
