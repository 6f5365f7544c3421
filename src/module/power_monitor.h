#pragma once

#include "core/game_manager.h"

namespace perigee {

// In the main monitor's close-up.
inline constexpr Element kPowerAdvice = CI_map1_1[2];
inline constexpr Element kPowerDiagramHull = CI_map1_1[3];
inline constexpr Element kLevelUpButton = CI_map1_1[30];

/// Shows the close-up diagram's rows for every tier up to this level's.
void showCloseUpWingRows(GameManager& game, int level);

void registerPowerMonitor(GameManager& game);

}  // namespace perigee
