#pragma once

#include "core/game_manager.h"

// What wall 2's look shares with the EVA unit's own logic.
namespace perigee {

/// An arm's switch and cover. The right arm's elements lie ten after the left one's.
struct ArmPanel {
  Flag attached;
  Flag unlocked;
  Flag automatic;
  int first;

  Element switchPlate() const { return map1_2[first]; }
  Element switchOnManual() const { return map1_2[first + 1]; }
  Element switchOnAuto() const { return map1_2[first + 2]; }
  Element automaticLamp() const { return map1_2[first + 4]; }
  Element coverFrame() const { return map1_2[first + 5]; }
  Element cover() const { return map1_2[first + 6]; }
  Element unlockedMark() const { return map1_2[first + 7]; }
  ElementRange lock() const { return map1_2.range(first + 8, first + 9); }
};

/// Left, right.
inline constexpr ArmPanel kArmPanels[] = {
    {&State::Flag1_ArmL_AllAttach, &State::flag_Ans09, &State::Flag1_ArmL_Auto, 40},
    {&State::Flag1_ArmR_AllAttach, &State::flag_Ans10, &State::Flag1_ArmR_Auto, 50},
};

inline bool armsAutomatic(const State& state) { return state.Flag1_ArmL_Auto && state.Flag1_ArmR_Auto; }

/// Neither arm has been begun.
inline bool armPartsAwaited(const State& state) {
  return !state.Flag1_EVA_Arms_Start || !(state.Flag_ArmL1_Attach || state.Flag_ArmR1_Attach);
}

/// Shows a part of the diagram, on the wall or in the close-up, as fitted or as missing.
void showOnEvaMonitor(GameManager& game, Element piece, bool attached);
/// Brings the diagram and the notices on the wall's monitor up to date.
void showEvaWallMonitor(GameManager& game);

}  // namespace perigee
