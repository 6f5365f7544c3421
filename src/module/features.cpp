#include "module/features.h"

namespace perigee {

void registerModuleFeatures([[maybe_unused]] GameManager& game) {
  // One line for each feature.
}

}  // namespace perigee
