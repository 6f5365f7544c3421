/*
 * Holds back a piece whose support is missing, and completes an assembly once the flags of all its
 * parts are set.
 */
#include "spacewalk/fitting.h"

namespace perigee {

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
