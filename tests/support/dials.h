#pragma once

#include "module/lock_table.h"
#include "playtest/driver.h"

namespace perigee {

/// Taps each dial of an open lock as often as `turns` says.
void turnDials(Driver& driver, int lock, const Dials& turns);

/// Taps an open, untouched lock's dials to its code, and waits until its reward has run to the end.
void solveLock(Driver& driver, int lock);

}  // namespace perigee
