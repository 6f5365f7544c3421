#include "spacewalk/fitting.h"

namespace perigee {

void startFitting(GameManager& game) {
  game.show(kRoomBlocker);
  game.hide(kOutsideArrows);
}

void finishFitting(GameManager& game) {
  game.hide(kRoomBlocker);
  game.show(kOutsideArrows);
}

bool refusedWithout(GameManager& game, Flag support) {
  if (support == nullptr || game.state.*support) return false;
  game.play(UiSound::Refused);
  return true;
}

void checkAssembly(GameManager& game, const Assembly& assembly) {
  if (!allSet(game.state, assembly.parts)) return;
  game.play(UiSound::SetComplete);
  game.state.*assembly.complete = true;
}

}  // namespace perigee
