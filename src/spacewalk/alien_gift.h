#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers the alien's offer of more moves. The hint service pays it, by the name `AlianGift_Get01`.
void registerAlienGift(GameManager& game);

}  // namespace perigee
