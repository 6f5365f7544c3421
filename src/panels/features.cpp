/*
 * Gathers the panels' registrations into one call, which wires status, items, collection, hints
 * and galleries to the game.
 */
#include "panels/features.h"

#include "panels/collection.h"
#include "panels/galleries.h"
#include "panels/hints.h"
#include "panels/items.h"
#include "panels/status.h"

namespace perigee {

void registerPanelsFeatures(GameManager& game) {
  registerStatus(game);
  registerItems(game);
  registerCollection(game);
  registerHints(game);
  registerGalleries(game);
}

}  // namespace perigee
