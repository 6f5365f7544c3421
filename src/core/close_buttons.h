#pragma once

#include "core/game_manager.h"

namespace perigee {

inline constexpr ElementRange kEmuMonitorButtons = map2_Chara.range(7, 8);

// The close buttons that other features press themselves.
void PushButton_Close_AnsCI(GameManager& game);
void PushButton_Close_CI_Map1_3(GameManager& game);
void PushButton_Close_CI_Map2_5(GameManager& game);
void PushButton_Close_EMUnitMonitor(GameManager& game);
void CI_ChainM_LifeInfoOFF(GameManager& game);
void CI_ChainM_EatInfoOFF(GameManager& game);

/// Closes whichever of the care capsule's stock boxes stands open.
void closeCareStockBoxes(GameManager& game);

void registerCloseButtons(GameManager& game);

}  // namespace perigee
