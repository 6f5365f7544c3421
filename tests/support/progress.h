#pragma once

#include "core/state.h"

// Saved games to start a test from. Each is at wall 1, with adverts off.
namespace perigee {

/// The system paddles are on and the light is switched on; nothing is repaired yet.
State litModule();

/// The units are repaired and the power is on. All that leads up to this power level, 0 to 4, is done: the locks and
/// the wing pieces of every tier below it. The level's own locks are not solved.
State poweredModule(int level);

}  // namespace perigee
