#pragma once

#include "core/game_manager.h"
#include "core/rooms.h"

namespace perigee {

inline constexpr Element kAirlockIdle = map1_H[1];
inline constexpr Element kAirlockSealed = map1_H[2];
inline constexpr Element kGoEvaButton = map1_H[3];
inline constexpr Element kAirlockInUse = map1_H[20];
inline constexpr Element kLooseItem2 = map2_5[9];

/// A move slides onto a room before that room is displayed. So that the first one does not show a dead unit, this
/// brings the whole module up to the saved progress when the scene starts.
void showModuleProgress(GameManager& game);

/// Puts room `MapNo` on screen and rebuilds its look from the state. A number that is no room changes nothing.
void DisplayMap(GameManager& game);

void registerRoomDisplay(GameManager& game);

}  // namespace perigee
