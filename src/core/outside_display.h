#pragma once

#include "core/game_manager.h"

namespace perigee {

struct SystemPaddle {
  std::string_view corner;
  Flag attached;
  Element loose;
  Element button;
  Element mounted;
};

inline constexpr SystemPaddle kCornerPaddles[] = {
    {.corner = "TR",
     .attached = &State::Flag_PowOFFDeb1_Attach,
     .loose = map2_5[1],
     .button = map2_5[5],
     .mounted = map2_SAM[9]},
    {.corner = "TL",
     .attached = &State::Flag_PowOFFDeb2_Attach,
     .loose = map2_5[2],
     .button = map2_5[6],
     .mounted = map2_SAM[8]},
    {.corner = "BR",
     .attached = &State::Flag_PowOFFDeb3_Attach,
     .loose = map2_5[3],
     .button = map2_5[7],
     .mounted = map2_SAM[11]},
    {.corner = "BL",
     .attached = &State::Flag_PowOFFDeb4_Attach,
     .loose = map2_5[4],
     .button = map2_5[8],
     .mounted = map2_SAM[10]},
};

/// Only a hand-edited save holds any other.
constexpr bool isEmuLevel(int level) { return level >= 0 && level <= 4; }

/// Area 1 to 9.
void displayArea(GameManager& game, int area);
void displayEscape(GameManager& game);

/// Shows the arrows that lead from an area to another, as far as the EM unit can fly.
void showOutsideArrows(GameManager& game, int area);

}  // namespace perigee
