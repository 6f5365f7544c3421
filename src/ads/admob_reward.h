#pragma once

#include <atomic>

#include "platform/component.h"

namespace perigee {

/// The rewarded advert, with which the player pays for hints, answers and the alien's gift.
class AdMobReward : public Component {
 public:
  explicit AdMobReward(Engine& engine);

  /// An earned reward waits to be paid.
  std::atomic<bool> rewardHint = false;
};

}  // namespace perigee
