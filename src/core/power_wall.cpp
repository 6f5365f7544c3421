#include "core/power_wall.h"

#include "core/module_animations.h"

namespace perigee::power_wall {

void moveMonitor(GameManager& game, std::string_view clip) {
  game.animate({Map1_1_MainMonitor_Move, Map1_1a_MainMonitor_Move}, clip);
}

void restMonitor(GameManager& game, bool lowered) {
  moveMonitor(game, lowered ? "Map1_1_MM_Stop_Open" : "Map1_1_MM_Stop_Close");
}

void showWingRows(GameManager& game, int level) {
  for (int tier = 0; tier <= level && tier < kTopLevel; ++tier)
    game.showBoth(kRightWingRows[tier], kLeftWingRows[tier]);
}

void showLevelBars(GameManager& game, int level) {
  for (int step = 0; step <= level; ++step) {
    if (step > 0) {
      game.restartTween("Map1_1_LvMonitor_Lv" + std::to_string(step) + "_ON");
      game.restartTween("Map1_1a_LvMonitor_Lv" + std::to_string(step) + "_ON");
    }
    if (step < kTopLevel) game.showBoth(kLevelSegments[step]);
  }
}

void turnNeedles(GameManager& game, int level) {
  game.animate({map1_1_LMeter_Pow_ON, map1_1_RMeter_Pow_ON, map1_1a_LMeter_Pow_ON, map1_1a_RMeter_Pow_ON},
               "Map1_1_MeterNeedle_Lv" + std::to_string(level));
}

}  // namespace perigee::power_wall
