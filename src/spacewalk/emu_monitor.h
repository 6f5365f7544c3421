#pragma once

#include "core/game_manager.h"

namespace perigee {

inline constexpr Element kGoInsideButton = CI_Cha_EMUnit[13];

void PushButton_CI_EVA_EMUnitMonitor(GameManager& game);

/// Brings the monitor's count of moves, and what it says of them, up to date.
void showMovesOnMonitor(GameManager& game);

void registerEmuMonitor(GameManager& game);

}  // namespace perigee
