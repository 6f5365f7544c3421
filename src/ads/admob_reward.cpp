#include "ads/admob_reward.h"

namespace perigee {

AdMobReward::AdMobReward(Engine& engine) : Component(engine) {}

}  // namespace perigee
