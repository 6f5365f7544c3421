#pragma once

#include "core/game_manager.h"

namespace perigee {

void PushButton_CI_EVA_EMUnitMonitor(GameManager& game);

void registerEmuMonitor(GameManager& game);

}  // namespace perigee
