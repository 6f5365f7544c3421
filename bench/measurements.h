#pragma once

#include "gauges.h"

namespace perigee {

// Each of these is run in a process of its own, so that none warms the caches or swells the memory of another.

/// Plays to the perfect ending in the real window, drawing every `stride`th frame, and then a few times more.
Json playInWindow(int stride);
/// Plays to the perfect ending without a window.
Json playUnseen();
/// Counts the frames that the window's own loop draws on a still screen and in the background, and tells its size.
Json standIdle();

}  // namespace perigee
