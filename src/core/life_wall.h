#pragma once

#include "core/game_manager.h"

// Wall 4, the life unit: its look, and what the unit's logic shares of it.
namespace perigee::life_wall {

inline constexpr Element kLeftGaugeGlow = map1_4[7];
inline constexpr Element kRightGaugeGlow = map1_4[9];
inline constexpr Element kSocketCover = map1_4[10];
inline constexpr Element kLockButton = map1_4[11];
inline constexpr Element kLeftLamp = map1_4[12];
inline constexpr Element kRightLamp = map1_4[14];
inline constexpr Element kMakerAsleep = map1_4[16];
inline constexpr Element kMakerButton = map1_4[17];
inline constexpr Element kTankBubbles = map1_4[18];
inline constexpr Element kLockHousing = map1_4[19];
inline constexpr Element kSockets = map1_4[20];
inline constexpr Element kSocketsButton = map1_4[33];
inline constexpr Element kLockSignal = map1_4[49];
inline constexpr Element kLeftBoxButton = map1_4[76];
inline constexpr Element kRightBoxUnlocked = map1_4[83];
inline constexpr Element kRightBoxButton = map1_4[86];
inline constexpr Element kTray = map1_4[100];

/// One of the three monitors, each with four recipes. Its screen, its menu and the recipes' icons follow one another.
struct MenuMonitor {
  int first;

  Element screen() const { return map1_4[first]; }
  Element menu() const { return map1_4[first + 1]; }
  Element icon(int recipe) const { return map1_4[first + 2 + recipe]; }
  Element lockMark() const { return map1_4[first + 8]; }
};

/// By menu group.
inline constexpr MenuMonitor kMonitors[] = {{41}, {61}, {51}};

/// Forgets a menu that was chosen and never made; a cube already on the tray keeps its own.
void dropUnmadeOrder(State& state);

/// Shows how far the unit has come, without a sound or a timed step.
void showProgress(GameManager& game);
/// Rebuilds the whole wall as the player arrives.
void display(GameManager& game);

}  // namespace perigee::life_wall
