#pragma once

#include "core/game_manager.h"

namespace perigee {

enum class WingSide { Left, Right };

/// Sets adrift the pieces of the present power level that its solved locks have released.
void showLooseWingPieces(GameManager& game, WingSide side);
void hideLooseWingPieces(GameManager& game, WingSide side);

/// Shows every truss and paddle that is attached.
void map2_SAM_AttachCheck(GameManager& game);

void registerWings(GameManager& game);

}  // namespace perigee
