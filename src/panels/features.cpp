#include "panels/features.h"

namespace perigee {

void registerPanelsFeatures([[maybe_unused]] GameManager& game) {
  // One line for each feature.
}

}  // namespace perigee
