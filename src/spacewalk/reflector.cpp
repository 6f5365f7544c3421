/*
 * Fits the loose dish in three one-second stages: it is taken, mounted, then marked as attached.
 * Input is held from the tap and released by the last step, so breaking the chain would leave the
 * player stuck.
 */
#include "spacewalk/reflector.h"

#include "core/outside_animations.h"
#include "spacewalk/character.h"

// The antenna's dish, without which the debris radar sees nothing.
namespace perigee {
namespace {

void Map2_2_ReflectorAttach03(GameManager& game) { releaseInput(game); }

void Map2_2_ReflectorAttach02(GameManager& game) {
  game.play(UiSound::StepDone);
  // Set a second after the mounted dish appears, so the flag does not run ahead of what is seen.
  game.state.Flag1_Reflector01_Attach = true;
  game.after(1s, Map2_2_ReflectorAttach03);
}

void Map2_2_ReflectorAttach01(GameManager& game) {
  game.play(UiSound::Mechanism);
  game.show(kMountedReflector);
  game.animate(Map2_SAM_Reflector_Attach01, "Map2_SAM_Reflector_Attach");
  game.after(1s, Map2_2_ReflectorAttach02);
}

void PushButton_Map2_2_Reflector_Attach(GameManager& game) {
  holdInput(game);
  game.hide(kLooseReflector);
  game.play(UiSound::PickUp);
  game.animate(Map2_SAM_Move, "Map2_SAM_Move_forReflector");
  game.after(1s, Map2_2_ReflectorAttach01);
}

}  // namespace

void registerReflector(GameManager& game) {
  game.on({HANDLER(PushButton_Map2_2_Reflector_Attach), HANDLER(Map2_2_ReflectorAttach01),
           HANDLER(Map2_2_ReflectorAttach02), HANDLER(Map2_2_ReflectorAttach03)});
}

}  // namespace perigee
