#pragma once

#include "core/game_manager.h"

// Wall 2, the EVA unit: its look, and what the unit's logic shares of it.
namespace perigee::eva_wall {

inline constexpr Element kReadyLamp = map1_2[4];
inline constexpr Element kMonitorScreen = map1_2[5];
inline constexpr Element kModuleOnMonitor = map1_2[6];
inline constexpr Element kLockSignal = map1_2[21];
inline constexpr Element kMonitorButton = map1_2[22];
inline constexpr Element kCoverLampOff = map1_2[29];
inline constexpr Element kCoverLampOn = map1_2[30];
inline constexpr Element kLockButton = map1_2[32];
inline constexpr Element kRadarAlert = map1_2[35];
inline constexpr Element kArmsManualAlert = map1_2[38];
inline constexpr Element kEmuDisplayDead = map1_2[61];
inline constexpr Element kEmuDisplayLive = map1_2[62];
/// One for each EM-unit level, from 0.
inline constexpr ElementRange kEmuPictures = map1_2.range(63, 67);
/// The bars of levels 1 to 4 follow their screen.
inline constexpr Element kBarScreens[] = {map1_2[72], map1_2[82]};

inline constexpr int kArmPieces = 3;
/// The arms' locks are among those that raise the power from this level; below it they show the level, as the
/// module's other later locks do, rather than an arm that is not outside yet.
inline constexpr int kArmLocksPowerLevel = 2;

/// An arm's switch and cover. The right arm's elements lie ten after the left one's.
struct ArmPanel {
  Flag attached;
  Flag unlocked;
  Flag automatic;
  int first;
  /// The lock's faint look while the arm outside is not whole.
  Element lockAwaited;
  /// In it, the arm that it waits for, which gives way to the power level until that is reached.
  Element armAwaited;
  /// The arm's pieces outside, from the shoulder.
  Flag pieces[kArmPieces];
  /// The pieces of the arm drawn beside `lockAwaited`, numbered from 1.
  ElementArray sign;

  Element switchPlate() const { return map1_2[first]; }
  Element switchOnManual() const { return map1_2[first + 1]; }
  Element switchOnAuto() const { return map1_2[first + 2]; }
  Element automaticLamp() const { return map1_2[first + 4]; }
  Element coverFrame() const { return map1_2[first + 5]; }
  Element cover() const { return map1_2[first + 6]; }
  Element unlockedMark() const { return map1_2[first + 7]; }
  Element lockMark() const { return map1_2[first + 8]; }
  Element lockButton() const { return map1_2[first + 9]; }
};

/// Left, right.
inline constexpr ArmPanel kArmPanels[] = {
    {.attached = &State::Flag1_ArmL_AllAttach,
     .unlocked = &State::flag_Ans09,
     .automatic = &State::Flag1_ArmL_Auto,
     .first = 40,
     .lockAwaited = Element{"armLockWaitsL"},
     .armAwaited = Element{"armLockWaitsForArmL"},
     .pieces = {&State::Flag_ArmL1_Attach, &State::Flag_ArmL2_Attach, &State::Flag_ArmL3_Attach},
     .sign = ElementArray{"armSignL"}},
    {.attached = &State::Flag1_ArmR_AllAttach,
     .unlocked = &State::flag_Ans10,
     .automatic = &State::Flag1_ArmR_Auto,
     .first = 50,
     .lockAwaited = Element{"armLockWaitsR"},
     .armAwaited = Element{"armLockWaitsForArmR"},
     .pieces = {&State::Flag_ArmR1_Attach, &State::Flag_ArmR2_Attach, &State::Flag_ArmR3_Attach},
     .sign = ElementArray{"armSignR"}},
};

inline bool armsAutomatic(const State& state) { return state.Flag1_ArmL_Auto && state.Flag1_ArmR_Auto; }

/// Neither arm has been begun.
inline bool armPartsAwaited(const State& state) {
  return !state.Flag1_EVA_Arms_Start || !(state.Flag_ArmL1_Attach || state.Flag_ArmR1_Attach);
}

/// Draws the pieces of an arm's sign that are still missing outside bright, and those fitted faint.
void showArmSign(GameManager& game, const ArmPanel& arm, ElementArray sign);

/// Plays "Open", "Close" or the like on the two covers of the lock.
void moveCovers(GameManager& game, const std::string& motion);
/// Shows a part of the diagram, on the wall or in the close-up, as fitted or as missing.
void showOnMonitor(GameManager& game, Element piece, bool attached);
/// Brings the diagram and the notices on the wall's monitor up to date.
void showMonitor(GameManager& game);

/// Shows how far the unit has come, without a sound or a timed step.
void showProgress(GameManager& game);
/// Rebuilds the whole wall as the player arrives.
void display(GameManager& game);

}  // namespace perigee::eva_wall
