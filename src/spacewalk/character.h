#pragma once

#include "core/moves.h"
#include "core/outside_animations.h"

// The character outside, who stays in place on the screen while space slides by.
namespace perigee {

inline constexpr Element kCharacter = map2_Chara[0];
/// Stands in for the figure when the player has switched it off.
inline constexpr Element kFigureMarker = map2_Chara[1];
inline constexpr Element kFigure = map2_Chara[2];
inline constexpr Element kLeavingHatch = map2_Chara[3];
inline constexpr Element kEnteringHatch = map2_Chara[4];
inline constexpr Element kFloatingIdle = map2_Chara[5];
inline constexpr Element kFaceInAirlock = map2_SAM[19];

/// Takes the arrows away and lets no tap through, until `releaseInput`.
inline void holdInput(GameManager& game) {
  game.show(kRoomBlocker);
  game.hide(kOutsideArrows);
}

inline void releaseInput(GameManager& game) {
  game.hide(kRoomBlocker);
  game.show(kOutsideArrows);
}

/// Shows the figure, or else its marker.
inline void showFigure(GameManager& game, bool shown) {
  game.setShown(kFigure, shown);
  game.setShown(kFigureMarker, !shown);
}

inline void animateCounters(GameManager& game, std::string_view clip) {
  game.animate({Map2_Cha_Count01, Map2_Cha_Hide_Count01}, clip);
}

inline void openExteriorHatch(GameManager& game) { game.animate(Map2_SAM_Hatch_OpenClose01, "Map2_SAM_Hatch_Open01"); }

/// Whether the second companion is waiting by the exterior.
inline bool item2Adrift(const State& state) { return state.Flag0_Power_ON && !state.flag_Item02; }

}  // namespace perigee
