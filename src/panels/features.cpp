#include "panels/features.h"

#include "panels/status.h"
#include "panels/collection.h"
#include "panels/hints.h"
#include "panels/items.h"

namespace perigee {

void registerPanelsFeatures(GameManager& game) {
  // One line for each feature.
  registerStatus(game);
  registerItems(game);
  registerCollection(game);
  registerHints(game);
}

}  // namespace perigee
