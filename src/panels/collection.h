#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The fifteen decorations follow it, three for each companion.
inline constexpr int kFirstDecorationEntry = 13;

/// Presents entry 1 to 28 (there is no 12), whose flag has just been set: plays the collected sound, opens the list
/// and lets the new icon land.
void revealCollectionEntry(GameManager& game, int entry);

void registerCollection(GameManager& game);

}  // namespace perigee
