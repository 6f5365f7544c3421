/*
 * Connects the whole module to the game by calling the register function of each feature in turn,
 * grouped by unit, with the same GameManager. A feature's presses and delayed steps get their
 * handlers through its call here, so a new feature needs one too.
 */
#include "module/features.h"

#include "module/care_unit.h"
#include "module/eva_unit.h"
#include "module/life_unit.h"
#include "module/locks.h"
#include "module/power_unit.h"
#include "module/unit_repair.h"
#include "module/window.h"

namespace perigee {

void registerModuleFeatures(GameManager& game) {
  registerUnitRepair(game);
  registerWindow(game);
  registerLocks(game);
  registerLockRewards(game);

  registerPowerStart(game);
  registerPowerMonitor(game);
  registerPowerDiagram(game);
  registerPowerLevel(game);
  registerPowerClues(game);

  registerEvaMonitor(game);
  registerEvaQuestions(game);
  registerArmSwitches(game);

  registerCareSockets(game);
  registerCareStockBoxes(game);
  registerCarePrograms(game);

  registerMealMaker(game);
  registerMealEating(game);
  registerRecipeSockets(game);
  registerLifeStockBoxes(game);
}

}  // namespace perigee
