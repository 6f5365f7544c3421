#pragma once

#include "playtest/driver.h"

// Spacewalks by taps alone. Each waits until the game takes taps again.
namespace perigee {

/// From any wall, or from the hatch above the power unit, to the module's exterior.
void goOutside(Driver& player);
/// Flies to each area, 1 to 9, in turn. Each must be next to the one before.
void flyTo(Driver& player, std::initializer_list<int> areas);
/// From the exterior through the EM unit's monitor; from elsewhere by way of the exterior, or reeled in if no move is
/// left. Ends at the hatch above the power unit.
void comeInside(Driver& player);

}  // namespace perigee
