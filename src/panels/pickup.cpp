/*
 * Turns a pickup into two handlers. The button takes the object away and sets its flag; the step
 * follows 300 ms later for a companion or 200 ms for an entry, and presents the find.
 */
#include "panels/pickup.h"

#include "panels/collection.h"
#include "panels/items.h"

namespace perigee {

void registerPickup(GameManager& game, const Pickup& pickup) {
  game.on(pickup.button,
          [&game, object = pickup.object, twin = pickup.twin, owned = pickup.owned, isCompanion = pickup.companion != 0,
           step = std::string(pickup.step), alsoShow = pickup.alsoShow] {
            game.play(isCompanion ? UiSound::PickUp : UiSound::Catch);
            game.hide(object);
            if (twin) game.hide(*twin);
            game.state.*owned = true;
            // Comes after the flag, so that it can draw from the new state.
            if (alsoShow != nullptr) alsoShow(game);
            game.after(isCompanion ? 300ms : 200ms, step);
          });
  if (pickup.companion != 0) {
    game.on(pickup.step, [&game, companion = pickup.companion] { revealItem(game, companion); });
  } else {
    game.on(pickup.step, [&game, entry = pickup.entry] { revealCollectionEntry(game, entry); });
  }
}

}  // namespace perigee
