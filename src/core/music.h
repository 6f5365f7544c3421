#pragma once

#include "core/game_manager.h"

namespace perigee {

inline constexpr Element kSpaceMusic = BGM_obj[7];

/// Chooses the music for where the character is.
void BGMCtrl(GameManager& game);

void registerMusic(GameManager& game);

}  // namespace perigee
