#include "panels/features.h"

#include "panels/status.h"

namespace perigee {

void registerPanelsFeatures(GameManager& game) {
  // One line for each feature.
  registerStatus(game);
}

}  // namespace perigee
