#include "spacewalk/alien_gift.h"

#include "core/panel_animations.h"
#include "panels/hints.h"
#include "spacewalk/character.h"
#include "spacewalk/emu_monitor.h"
#include "spacewalk/flight.h"

namespace perigee {
namespace {

constexpr Element kPrompt = CI_map2_1[10];

constexpr int kGiftedMoves = 30;
/// Whoever has this many moves already is given all that the counter can show.
constexpr int kPlenty = 40;
constexpr int kMostMoves = 99;

void PushButton_CI_Map2_UFO_Alian01(GameManager& game) {
  game.state.Special_AlianGift = true;
  if (!game.state.admob_ON) return game.after(500ms, CI_HintOpen01);
  game.play(UiSound::Offer);
  game.show(kPrompt);
}

void AlianCheckYES(GameManager& game) { game.hide(kPrompt); }

/// The same button starts the advert.
void PushButton_CI_Map2_AlianCheck_Yes(GameManager& game) {
  game.play(UiSound::Tap);
  game.after(1s, AlianCheckYES);
}

void PushButton_CI_Map2_AlianCheck_Back(GameManager& game) {
  game.play(UiSound::Close);
  game.hide(kPrompt);
  game.state.Special_AlianGift = false;
}

void AlianGift_Get01_1(GameManager& game) {
  showMovesOnMonitor(game);
  game.animate(CI_EMUnitM_AcLim_Count, "Text_CountUP_01");
  ActLimCountCheck(game);
  // The alarm goes off on arrival if the flight here took the last move.
  game.hide(kOutOfMovesOverlay);
  animateCounters(game, "Text_Stop_01");
}

void AlianGift_Get01(GameManager& game) {
  // The monitor opens on the old figure, so that the player sees it jump.
  PushButton_CI_EVA_EMUnitMonitor(game);
  // A gift left waiting is paid with the next hint, which may be at a lock, or just after the character has gone in.
  game.hide(kGoInsideButton);
  if (game.state.ActivityLimit < kPlenty) {
    game.state.ActivityLimit += kGiftedMoves;
  } else {
    game.state.ActivityLimit = kMostMoves;
    game.play(UiSound::Refused);
  }
  game.after(500ms, AlianGift_Get01_1);
  game.state.Special_AlianGift = false;
}

}  // namespace

void registerAlienGift(GameManager& game) {
  game.on({HANDLER(PushButton_CI_Map2_UFO_Alian01), HANDLER(PushButton_CI_Map2_AlianCheck_Yes), HANDLER(AlianCheckYES),
           HANDLER(PushButton_CI_Map2_AlianCheck_Back), HANDLER(AlianGift_Get01), HANDLER(AlianGift_Get01_1)});
}

}  // namespace perigee
