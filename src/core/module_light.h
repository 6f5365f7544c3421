#pragma once

#include "core/game_manager.h"

namespace perigee {

// The looks of the whole module when the scene starts.
void Map1_Pow_LightOFF(GameManager& game);
void Map1_Pow_LightON(GameManager& game);

// The light switch takes the module from one look to the other in these two steps.
void flickerLightOn(GameManager& game);
void steadyLight(GameManager& game);

/// The light of the lamps on every wall.
void setLitLayers(GameManager& game, bool lit);

/// The papers at the window, which cannot be read in the dark.
inline constexpr ElementRange kWindowPapers = map1_W.range(3, 5);

}  // namespace perigee
