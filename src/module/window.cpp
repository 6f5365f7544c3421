#include "module/window.h"

#include "core/floating_parts.h"
#include "panels/items.h"

namespace perigee {
namespace {

constexpr Element kCloseUp = CI_map1_W[0];

void Map1_W_Item01Get01(GameManager& game) { revealItem(game, 1); }

void PushButton_Map1_W_Item01_Get(GameManager& game) {
  game.hide(kWindowItem.floating);
  game.play(UiSound::PickUp);
  game.state.flag_Item01 = true;
  game.after(300ms, Map1_W_Item01Get01);
}

}  // namespace

void registerWindow(GameManager& game) {
  game.on({HANDLER(PushButton_Map1_W_Item01_Get), HANDLER(Map1_W_Item01Get01)});
  for (const int lock : {2, 3, 4}) {
    game.on(numbered("PushButton_Map1_W_Que", lock), [&game, lock] {
      game.play(UiSound::Move);
      game.show(kCloseUp, CI_Map1_W_QueRotation, CI_map1_W[lock]);
    });
  }
}

}  // namespace perigee
