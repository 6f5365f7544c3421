#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Puts the joint's clamp in its closed pose.
void holdCoreModule(GameManager& game);

void registerCoreJoint(GameManager& game);

}  // namespace perigee
