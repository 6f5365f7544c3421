/*
 * Gathers the features of the spacewalk behind a single call, so that the caller needs no list of
 * them. A feature left out here would have buttons and steps that nothing answers. No state is
 * kept in between.
 */
#include "spacewalk/features.h"

#include "spacewalk/alien_gift.h"
#include "spacewalk/area_props.h"
#include "spacewalk/cockpit_door.h"
#include "spacewalk/coming_back.h"
#include "spacewalk/core_joint.h"
#include "spacewalk/dark_hatches.h"
#include "spacewalk/descent.h"
#include "spacewalk/emu_monitor.h"
#include "spacewalk/escape.h"
#include "spacewalk/exit_result.h"
#include "spacewalk/flight.h"
#include "spacewalk/going_out.h"
#include "spacewalk/pickups.h"
#include "spacewalk/reflector.h"
#include "spacewalk/robot_arms.h"
#include "spacewalk/system_paddles.h"
#include "spacewalk/visits.h"
#include "spacewalk/vital_scan.h"
#include "spacewalk/wings.h"

namespace perigee {

// Handlers registered below may hold `game` by reference, as the exit's tally does, so it has to
// outlive its registrations.
void registerSpacewalkFeatures(GameManager& game) {
  registerGoingOut(game);
  registerFlight(game);
  registerComingBack(game);
  registerEmuMonitor(game);
  registerAreaProps(game);
  registerPickups(game);
  registerVisits(game);
  registerAlienGift(game);
  registerCockpitDoor(game);
  registerDarkHatches(game);
  registerSystemPaddles(game);
  registerWings(game);
  registerReflector(game);
  registerCoreJoint(game);
  registerRobotArms(game);
  registerVitalScan(game);
  registerExitResult(game);
  registerEscape(game);
  registerDescent(game);
}

}  // namespace perigee
