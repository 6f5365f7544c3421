#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Presents companion 1 to 5, whose flag has just been set: it joins the item bar and pops up on its page.
void revealItem(GameManager& game, int item);

void registerItems(GameManager& game);

}  // namespace perigee
