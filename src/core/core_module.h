#pragma once

#include "core/game_manager.h"
#include "core/outside_animations.h"

// The core module as it is seen in area 8. It is also Coco, the last companion.
namespace perigee {

inline constexpr int kCoco = 5;

inline constexpr Element kLooseCoreModule = map2_8[5];
inline constexpr Element kDormantCoreModule = map2_SAM[14];
inline constexpr Element kPoweredCoreModule = map2_SAM[15];

/// Its three decorations while they are adrift.
inline constexpr ElementRange kLooseCoreDecorations = map2_8.range(1, 3);
/// The same, put on: wings, legs and eyes.
inline constexpr ElementRange kWornCoreDecorations[] = {map2_8.range(15, 16), map2_8.range(17, 18),
                                                        map2_8.range(13, 14)};

/// The arms can mend the docked core module only from this power level on; until then it wears the badge.
inline constexpr int kCoreModuleMendingLevel = 3;
inline constexpr Element kCoreModulePowerNeeded{"coreModulePowerNeeded"};
/// With the power there, the arms set to work once the EVA unit's monitor has been looked at.
inline constexpr Element kCoreModuleWaitsForMonitor{"coreModuleWaitsForMonitor"};

inline void showCoreModulePower(GameManager& game) {
  const bool powered = game.state.PU_Level >= kCoreModuleMendingLevel;
  game.setShown(kDormantCoreModule, !game.state.Flag1_CoreM_ON);
  game.setShown(kPoweredCoreModule, game.state.Flag1_CoreM_ON);
  game.setShown(kCoreModulePowerNeeded, !powered);
  game.setShown(kCoreModuleWaitsForMonitor, powered && !game.state.Flag1_CoreM_ON);
}

inline void showCoreModuleDoor(GameManager& game, bool open) {
  constexpr Element kDoorOpen = map2_SAM[17];
  constexpr Element kDoorShut = map2_SAM[18];
  game.setShown(kDoorOpen, open);
  game.setShown(kDoorShut, !open);
}

/// With all three decorations on it blinks, flaps and kicks.
inline void bringCoreModuleToLife(GameManager& game) {
  game.animate({Map2_8_CoreM_LEye_Wait01, Map2_8_CoreM_REye_Wait01}, "Map2_8_Item05_Eye01");
  game.animate(Map2_8_CoreM_LWing_Wait01, "Map2_8_Item05_WingL01");
  game.animate(Map2_8_CoreM_RWing_Wait01, "Map2_8_Item05_WingR01");
  game.animate({Map2_8_CoreM_LLegs_Wait01, Map2_8_CoreM_RLegs_Wait01}, "Map2_8_Item05_Leg01");
}

}  // namespace perigee
