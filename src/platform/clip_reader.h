#pragma once

#include "platform/clip.h"
#include "platform/scene_tag.h"

namespace perigee {

/// Reads a `<clip>` or `<tween>`.
Clip readClip(const SceneTag& tag);

}  // namespace perigee
