#pragma once

#include "core/game_manager.h"

namespace perigee {

// Each rebuilds one wall from the state.
void showPowerWall(GameManager& game);
void showEvaWall(GameManager& game);
void showCareWall(GameManager& game);
void showLifeWall(GameManager& game);

// The parts of wall 1 that the start of the scene restores too.
void showSystemPower(GameManager& game);
void restMainMonitor(GameManager& game);

/// The part of wall 4 that the start of the scene restores too, or the first move to it would slide onto a dead unit.
void showLifeUnitProgress(GameManager& game);

}  // namespace perigee
