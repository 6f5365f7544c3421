#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Registers the handlers and steps of every feature in this folder.
void registerSpacewalkFeatures(GameManager& game);

}  // namespace perigee
