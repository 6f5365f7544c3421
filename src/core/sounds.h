/*
 * Names entries of two sound arrays so that callers choose a sound by its use and not by its
 * number. The numbers are positions in `SE_UI` and `SE_BG`, so they have to change together with
 * the order of those arrays.
 */
#pragma once

#include "platform/element.h"

namespace perigee {

inline constexpr ElementArray SE_UI{"SE_UI"};
/// Machines and scenes. A sound that only one feature plays is named in that feature's file.
inline constexpr ElementArray SE_BG{"SE_BG"};

struct UiSound {
  static constexpr Element Tap = SE_UI[0];
  /// Also the opening of a close-up.
  static constexpr Element Move = SE_UI[1];
  static constexpr Element Open = SE_UI[2];
  static constexpr Element Close = SE_UI[3];
  static constexpr Element Success = SE_UI[4];
  static constexpr Element Refused = SE_UI[5];
  static constexpr Element StepDone = SE_UI[6];
  static constexpr Element PickUp = SE_UI[7];
  static constexpr Element Collected = SE_UI[8];
  static constexpr Element Notice = SE_UI[9];
  static constexpr Element SetComplete = SE_UI[10];
  static constexpr Element Offer = SE_UI[11];
  static constexpr Element Catch = SE_UI[12];
  static constexpr Element Mechanism = SE_UI[13];
  // Positions 14 and 15 are skipped, so the numbers can't be derived from the order of the names.
  static constexpr Element Comment = SE_UI[16];
  static constexpr Element ExitConfirmed = SE_UI[17];
  static constexpr Element ExitOffered = SE_UI[18];
  static constexpr Element Dial = SE_UI[19];
};

// Covers only part of `SE_BG`; other entries, such as 16 to 19 for the care programs, are taken by
// position where they are played.
struct MachineSound {
  static constexpr Element HatchPressure = SE_BG[2];
  static constexpr Element CoverMoves = SE_BG[4];
  static constexpr Element HatchCloses = SE_BG[5];
  static constexpr Element PartFitted = SE_BG[7];
  static constexpr Element PaddleFitted = SE_BG[8];
};

}  // namespace perigee
