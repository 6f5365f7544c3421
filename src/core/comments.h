#pragma once

#include "core/game_manager.h"

namespace perigee {

// What the character says of the dark, once in each run of the scene.
void CI_Comm01_Disp_1(GameManager& game);
void CI_Comm02_Disp_1(GameManager& game);

void registerComments(GameManager& game);

}  // namespace perigee
