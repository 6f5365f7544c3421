#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers the fitting of the six pieces, and the steps `Map2_SAM_ArmL_Work01` and `Map2_SAM_ArmR_Work01`.
void registerRobotArms(GameManager& game);

}  // namespace perigee
