#pragma once

#include "spacewalk/character.h"

// What the ways into and out of every place outside have in common.
namespace perigee {

/// Lets no tap through, and sends the character off as `figure`, even if the player has switched the figure off.
inline void startApproach(GameManager& game, Element figure) {
  showFigure(game, true);
  holdInput(game);
  game.hide(kFloatingIdle);
  game.show(figure, kVisitFade);
}

inline void finishApproach(GameManager& game, Element backButton) {
  game.hide(kVisitFade);
  game.show(backButton);
  releaseInput(game);
}

inline void startLeaving(GameManager& game, Element backButton, Element backdrop) {
  game.play(UiSound::Move);
  holdInput(game);
  game.hide(backButton);
  game.show(kAirlockFade);
  game.animate(backdrop, "CI_Map2_BG_Out01");
}

/// The character floats in the area again, shown or not as the player chose.
inline void restoreCharacter(GameManager& game) {
  showFigure(game, game.state.EVA_Cha_Display);
  game.show(kFloatingIdle);
}

inline void finishLeaving(GameManager& game) {
  game.hide(kAirlockFade);
  releaseInput(game);
}

}  // namespace perigee
