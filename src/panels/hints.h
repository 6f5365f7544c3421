#pragma once

#include "core/game_manager.h"

namespace perigee {

/// Pays out whatever has been asked for: hints, answers and the alien's gift.
void CI_HintOpen01(GameManager& game);

/// Registers the hint buttons and the advert prompt.
void registerHints(GameManager& game);

}  // namespace perigee
