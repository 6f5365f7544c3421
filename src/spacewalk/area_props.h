#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The four corner areas number their elements alike.
struct CornerProp {
  static constexpr int Place = 0;
  static constexpr int Motion = 1;
  static constexpr int Lighting = 2;
  static constexpr int Lit = 3;
  static constexpr int Cartridge = 5;
  static constexpr int FirstDecoration = 6;
  static constexpr int Debris = 9;
};

/// Puts out what area 1 to 9 has to offer, before it comes into view.
void setUpArea(GameManager& game, int area);

void registerAreaProps(GameManager& game);

}  // namespace perigee
