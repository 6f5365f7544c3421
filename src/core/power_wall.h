#pragma once

#include "core/flag_families.h"
#include "core/game_manager.h"

// Wall 1, the power unit: its look, and what the unit's logic shares of it.
namespace perigee::power_wall {

inline constexpr Element kStandbyLamp = map1_1[4];
inline constexpr Element kDiagram = map1_1[5];
inline constexpr Element kMonitorButton = map1_1[30];
inline constexpr Element kRaiseButton = map1_1[31];
inline constexpr Element kLowerButton = map1_1[32];
inline constexpr Element kSystemSwitch = map1_1[33];
inline constexpr Element kChipRequest = map1_1[49];
inline constexpr Element kFlipCards = map1_1[50];
inline constexpr Element kChipSocket = map1_1[60];
inline constexpr Element kChip = map1_1[61];
inline constexpr Element kChipSocketButton = map1_1[62];
inline constexpr Element kFullPowerMark = map1_1[64];
inline constexpr Element kLightPanel = map1_1[75];
/// The monitor's page that asks for the loose instruments back, until the unit is mended.
inline constexpr Element kRepairsRequest{"powerRepairsRequest"};
inline constexpr Element kLevelRaisedMark = map1_1[77];
inline constexpr Element kLevelReadyMark = map1_1[78];

/// By tier: what each adds to the monitor's diagram and to the level monitor.
inline constexpr Element kRightWingRows[] = {map1_1[10], map1_1[13], map1_1[16], map1_1[19]};
inline constexpr Element kLeftWingRows[] = {map1_1[20], map1_1[23], map1_1[26], map1_1[29]};
inline constexpr Element kLevelSegments[] = {map1_1[36], map1_1[37], map1_1[38], map1_1[39]};

/// Plays a clip on the main monitor and on its copy.
void moveMonitor(GameManager& game, std::string_view clip);
void restMonitor(GameManager& game, bool lowered);
/// Shows the diagram's rows for every tier up to this level's.
void showWingRows(GameManager& game, int level);
/// Fills a bar of the level monitor for each level reached, and shows the next one charging.
void showLevelBars(GameManager& game, int level);
void turnNeedles(GameManager& game, int level);

/// Brings back the monitor and the system power when the scene starts.
void restoreSystem(GameManager& game);
/// Shows how far the unit has come, without a sound or a timed step.
void showProgress(GameManager& game);
/// Rebuilds the whole wall as the player arrives.
void display(GameManager& game);

}  // namespace perigee::power_wall
