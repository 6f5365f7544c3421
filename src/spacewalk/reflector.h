/*
 * Shares the dish's loose and mounted elements along with its registration.
 */
#pragma once

#include "core/game_manager.h"

namespace perigee {

inline constexpr Element kLooseReflector = map2_2[1];
inline constexpr Element kMountedReflector = map2_SAM[75];

void registerReflector(GameManager& game);

}  // namespace perigee
