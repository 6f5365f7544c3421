#pragma once

#include "platform/draw_list.h"

namespace perigee {

/// The same picture for fewer pixels drawn. Sprites that others hide are left out, and a large one is repeated with
/// narrower windows that leave out where it is hidden or clear, and tell where it is solid.
DrawList visibleParts(const DrawList& frame);

}  // namespace perigee
