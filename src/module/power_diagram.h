#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Lights every attached part in the diagram on the wall.
void Map1_1_MM_PowON_Check(GameManager& game);
/// Lights the four system paddles there, whatever their own flags say.
void lightSystemPaddles(GameManager& game);

/// Lights the hull and its attached system paddles in the close-up.
void CI_PUnit_MM_PowCore_Check(GameManager& game);
/// In a moment, lights the attached parts of the first `tiers` tiers in the close-up.
void scheduleTierChecks(GameManager& game, int tiers);

void registerPowerDiagram(GameManager& game);

}  // namespace perigee
