#include "spacewalk/features.h"

namespace perigee {

void registerSpacewalkFeatures([[maybe_unused]] GameManager& game) {
  // One line for each feature.
}

}  // namespace perigee
