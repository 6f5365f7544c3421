#include "debug/features.h"

namespace perigee {

void registerDebugFeatures([[maybe_unused]] GameManager& game) {
  // One line for each feature.
}

}  // namespace perigee
