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

// The parts of walls 3 and 4 that it restores as well, or the first move to one would slide onto a dead unit.
void showCareUnitProgress(GameManager& game);
void showLifeUnitProgress(GameManager& game);

}  // namespace perigee
