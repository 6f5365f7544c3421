#include "module/features.h"

#include "module/eva_unit.h"
#include "module/lock_rewards.h"
#include "module/locks.h"
#include "module/life_stock_boxes.h"
#include "module/meal_eating.h"
#include "module/meal_maker.h"
#include "module/recipe_sockets.h"
#include "module/care_unit.h"
#include "module/power_clues.h"
#include "module/power_diagram.h"
#include "module/power_level.h"
#include "module/power_monitor.h"
#include "module/power_start.h"
#include "module/unit_repair.h"
#include "module/window.h"

namespace perigee {

void registerModuleFeatures(GameManager& game) {
  // One line for each feature.
  registerMealMaker(game);
  registerMealEating(game);
  registerRecipeSockets(game);
  registerLifeStockBoxes(game);
  registerUnitRepair(game);
  registerPowerStart(game);
  registerPowerMonitor(game);
  registerPowerDiagram(game);
  registerPowerLevel(game);
  registerPowerClues(game);
  registerEvaMonitor(game);
  registerEvaQuestions(game);
  registerArmSwitches(game);
  registerWindow(game);
  registerCareSockets(game);
  registerCareStock(game);
  registerCarePrograms(game);
  registerLocks(game);
  registerLockRewards(game);
}

}  // namespace perigee
