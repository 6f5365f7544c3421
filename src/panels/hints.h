#pragma once

#include "core/game_manager.h"

namespace perigee {

/// The hint buttons, the advert prompt, and `CI_HintOpen01`, which pays out hints, answers and the alien's gift.
void registerHints(GameManager& game);

}  // namespace perigee
