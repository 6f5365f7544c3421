#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Shows each piece adrift or fitted, and sets the automatic arms to work until the core module has power.
void showRobotArms(GameManager& game);
void hideRobotArms(GameManager& game);

/// Registers the fitting of the six pieces, and the steps `Map2_SAM_ArmL_Work01` and `Map2_SAM_ArmR_Work01`.
void registerRobotArms(GameManager& game);

}  // namespace perigee
