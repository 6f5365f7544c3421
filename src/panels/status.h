#pragma once

#include "core/game_manager.h"

namespace perigee {

inline constexpr int kFullStamina = 4;

/// Opens the character's status panel, or brings it up to date if it is open.
void PushButton_UI_Cha_InModule(GameManager& game);

void registerStatus(GameManager& game);

}  // namespace perigee
