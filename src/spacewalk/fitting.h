#pragma once

#include "core/flag_families.h"
#include "core/game_manager.h"

// What all work on the module's exterior has in common.
namespace perigee {

/// Sounds the refusal if `support`, the part that a piece is fixed to, is not on yet. Null stands for the hull.
bool refusedWithout(GameManager& game, Flag support);

/// Marks an assembly complete once its last part is on.
void checkAssembly(GameManager& game, const Assembly& assembly);

}  // namespace perigee
