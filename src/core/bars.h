#pragma once

#include "core/game_manager.h"

namespace perigee {

void UIItemIcon_Update(GameManager& game);

/// Good, great, perfect.
inline constexpr ElementRange kExitBadges = UpperUI.range(2, 4);
/// Shows the top bar's badge of exit grade 1 to 3, and no other.
void showExitBadge(GameManager& game, int grade);

}  // namespace perigee
