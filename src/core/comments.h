#pragma once

#include "core/game_manager.h"

namespace perigee {

// What the character says in the dark: once in each run of the scene, and once more at each step on the way out of it.
void CI_Comm01_Disp_1(GameManager& game);
void CI_Comm02_Disp_1(GameManager& game);

/// The player has pressed a switch: a bubble still asking for it goes at once, and its end step finds it gone.
void withdrawPassedComments(GameManager& game);

/// The system woke or its paddles came back: each bubble may speak again, of what comes next.
void commentOnNextStep(GameManager& game);

void registerComments(GameManager& game);

}  // namespace perigee
