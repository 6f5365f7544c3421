#pragma once

#include "core/game_manager.h"

// The EVA unit of wall 2.
namespace perigee {

/// A lock's clue on the EVA monitor. The button and the page that it opens lie in the group.
struct MonitorQuestion {
  int lock;
  Element group;
  Element button;
  Element page;
};

inline constexpr MonitorQuestion kAntennaQuestion{5, CI_map1_2[21], CI_map1_2[22], CI_map1_2[23]};
inline constexpr MonitorQuestion kJointQuestion{8, CI_map1_2[25], CI_map1_2[26], CI_map1_2[27]};
inline constexpr MonitorQuestion kCoreModuleQuestion{14, CI_map1_2[30], CI_map1_2[31], CI_map1_2[32]};

inline constexpr Element kArmsManualSign = CI_map1_2[28];

/// Shows the debris radar on the EVA monitor, with a marker for everything that is still to be fetched.
void EVAUnit_MainMonitor_Rader_ON(GameManager& game);
/// Draws each finished robot arm, idle or at work.
void showArmsOnRadar(GameManager& game);
/// Names on the EVA monitor what the player should do next.
void showNextTask(GameManager& game);

void registerEvaMonitor(GameManager& game);
void registerEvaQuestions(GameManager& game);
void registerArmSwitches(GameManager& game);

}  // namespace perigee
