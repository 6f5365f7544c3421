#pragma once

#include "core/game_manager.h"

// Wall 3, the care capsule: its look, and what the unit's logic shares of it.
namespace perigee::care_wall {

inline constexpr Element kCapsuleGlow = map1_3[8];
inline constexpr Element kLockSignal = map1_3[9];
inline constexpr Element kCapsuleButton = map1_3[10];
/// By care function.
inline constexpr Element kInstalledMarks[] = {map1_3[11], map1_3[12], map1_3[13], map1_3[14]};
inline constexpr Element kFullPowerMark = map1_3[15];
inline constexpr Element kLockButton = map1_3[18];

/// The lamp and the button of a socket or box that is waiting to be opened.
struct Opener {
  Element lamp;
  Element button;
};

inline constexpr Opener kCleanSocket{map1_3[23], map1_3[25]};
inline constexpr Opener kSleepSocket{map1_3[33], map1_3[35]};
inline constexpr Opener kRelaxSocket{map1_3[43], map1_3[45]};
inline constexpr Opener kAllInOneSocket{map1_3[53], map1_3[55]};
inline constexpr Opener kLeftBox{map1_3[62], map1_3[64]};
inline constexpr Opener kRightBox{map1_3[72], map1_3[74]};
/// The right box asks for the oil that Olly carries: he is at hand and has not yet seen to it.
inline constexpr Element kRightBoxWantsOil{"rightBoxWantsOil"};

/// Draws on each box's door what the box still holds.
void showStock(GameManager& game);
/// Lets each socket offer its cartridge once it is found, and only its shadow before.
void showCartridgesAtHand(GameManager& game);
/// Shows how far the unit has come, without a sound or a timed step.
void showProgress(GameManager& game);
/// Rebuilds the whole wall as the player arrives.
void display(GameManager& game);

}  // namespace perigee::care_wall
