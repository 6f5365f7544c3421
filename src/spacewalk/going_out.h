/*
 * Opens the way out, and its pressure sound, to other features.
 */
#pragma once

#include "core/game_manager.h"

namespace perigee {

void HatchPressSE(GameManager& game);

void registerGoingOut(GameManager& game);

}  // namespace perigee
