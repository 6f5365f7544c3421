#pragma once

#include "platform/assets.h"
#include "platform/scene_content.h"

namespace perigee {

/// Reads `scenes/<name>.xml` and checks every name in it. Throws AssetError with the file and line of a mistake.
SceneContent readScene(std::string_view name, Assets& assets, const HandlerTable& handlers, bool debug);

}  // namespace perigee
