/*
 * Wires the window's pickup of companion 1 and buttons 2 to 4, which open the close-up. The lock
 * number doubles as the index of the paper shown: button 3 brings up CI_map1_W[3].
 */
#include "module/window.h"

#include "core/floating_parts.h"
#include "panels/pickup.h"

namespace perigee {
namespace {

constexpr Element kCloseUp = CI_map1_W[0];

constexpr Pickup kFirstCompanion{.button = "PushButton_Map1_W_Item01_Get",
                                 .step = "Map1_W_Item01Get01",
                                 .object = kWindowItem.floating,
                                 .owned = kWindowItem.secured,
                                 .companion = 1};

}  // namespace

void registerWindow(GameManager& game) {
  registerPickup(game, kFirstCompanion);
  for (const int lock : {2, 3, 4}) {
    game.on(numbered("PushButton_Map1_W_Que", lock), [&game, lock] {
      game.play(UiSound::Move);
      game.show(kCloseUp, CI_Map1_W_QueRotation, CI_map1_W[lock]);
    });
  }
}

}  // namespace perigee
