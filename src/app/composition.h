#pragma once

#include "platform/engine.h"

namespace perigee {

/// Puts the components into a scene that is being loaded.
void composeScene(Engine& engine, std::string_view scene);

}  // namespace perigee
