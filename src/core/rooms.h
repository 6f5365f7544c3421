#pragma once

#include "core/game_manager.h"

namespace perigee {

// The room numbers of `MapNo`: the walls, the views of their windows and hatches, the outside areas and the escape.
inline constexpr int MAP_1_1 = 1, MAP_1_2 = 2, MAP_1_3 = 3, MAP_1_4 = 4;
inline constexpr int MAP_1_W1 = 5, MAP_1_W2 = 6, MAP_1_W3 = 7, MAP_1_W4 = 8;
inline constexpr int MAP_1_H1 = 10, MAP_1_H2 = 11, MAP_1_H3 = 12, MAP_1_H4 = 13;
inline constexpr int MAP_2_1 = 21, MAP_2_2 = 22, MAP_2_3 = 23, MAP_2_4 = 24, MAP_2_5 = 25;
inline constexpr int MAP_2_6 = 26, MAP_2_7 = 27, MAP_2_8 = 28, MAP_2_9 = 29, MAP_2_10 = 30;

inline constexpr int kWallCount = 4;

/// Rooms lie this far apart on the canvas.
inline constexpr float kRoomPitch = 1500;

/// Slides the canvas to (x, y). The canvas counts y upwards, where scene files count it downwards.
inline void placeCanvas(GameManager& game, float x, float y) { game.scene().setPosition(panelMaps, {x, -y}); }

}  // namespace perigee
