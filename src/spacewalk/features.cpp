#include "spacewalk/features.h"

#include "spacewalk/core_joint.h"
#include "spacewalk/dark_hatches.h"
#include "spacewalk/reflector.h"
#include "spacewalk/robot_arms.h"
#include "spacewalk/system_paddles.h"
#include "spacewalk/wings.h"

namespace perigee {

void registerSpacewalkFeatures(GameManager& game) {
  registerDarkHatches(game);
  registerSystemPaddles(game);
  registerWings(game);
  registerReflector(game);
  registerCoreJoint(game);
  registerRobotArms(game);
}

}  // namespace perigee
