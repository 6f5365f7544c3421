#pragma once

#include "core/game_manager.h"

// The power unit of wall 1.
namespace perigee {

// In the main monitor's close-up.
inline constexpr Element kPowerAdvice = CI_map1_1[2];
inline constexpr Element kPowerDiagramHull = CI_map1_1[3];
inline constexpr Element kLevelUpButton = CI_map1_1[30];

/// Shows the close-up diagram's rows for every tier up to this level's.
void showCloseUpWingRows(GameManager& game, int level);

/// Lights every attached part in the diagram on the wall.
void Map1_1_MM_PowON_Check(GameManager& game);
/// Lights the four system paddles there, whatever their own flags say.
void lightSystemPaddles(GameManager& game);

/// Lights the hull and its attached system paddles in the close-up.
void CI_PUnit_MM_PowCore_Check(GameManager& game);
/// In a moment, lights the attached parts of the first `tiers` tiers in the close-up.
void scheduleTierChecks(GameManager& game, int tiers);

void registerPowerStart(GameManager& game);
void registerPowerMonitor(GameManager& game);
void registerPowerDiagram(GameManager& game);
void registerPowerLevel(GameManager& game);
void registerPowerClues(GameManager& game);

}  // namespace perigee
