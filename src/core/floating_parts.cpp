/*
 * Shows drifting parts by light and by flag: in the dark they drift without a button, while in the
 * light each one either drifts with its button or, once secured, gives way to its mounted picture.
 */
#include "core/floating_parts.h"

namespace perigee {

void animateDrift(GameManager& game, const FloatingPart& part, std::string_view clip) {
  game.animate(part.drift, clip);
  if (part.copyDrift) game.animate(*part.copyDrift, clip);
}

void showDriftingInDark(GameManager& game, const FloatingPart& part) {
  game.showBoth(part.floating);
  animateDrift(game, part, "Map1_Float_PowOFF01");
}

void showInLight(GameManager& game, const FloatingPart& part) {
  const bool secured = game.state.*part.secured;
  game.setShownBoth(part.floating, !secured);
  if (part.mounted) game.setShownBoth(*part.mounted, secured);
  // A secured part needs neither button nor drift clip, so both are skipped.
  if (secured) return;
  game.show(part.button);
  animateDrift(game, part, "Map1_Float_PowON01");
}

void showFloatingParts(GameManager& game, std::initializer_list<const FloatingPart*> parts) {
  for (const FloatingPart* part : parts) {
    if (game.state.Flag1_Pow_LightON) {
      showInLight(game, *part);
    } else {
      game.hide(part->button);
      showDriftingInDark(game, *part);
    }
  }
}

}  // namespace perigee
