#pragma once

#include "core/game_manager.h"

namespace perigee {

void UIItemIcon_Update(GameManager& game);
/// A companion in the item bar wears a plus while a decoration found for it waits to be put on from its page.
void markDecorationsToFit(GameManager& game);

/// Good, great, perfect.
inline constexpr ElementRange kExitBadges = UpperUI.range(2, 4);
/// Shows the top bar's badge of exit grade 1 to 3, and no other.
void showExitBadge(GameManager& game, int grade);

}  // namespace perigee
