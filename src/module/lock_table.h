#pragma once

#include <array>

#include "core/lock_panel.h"

namespace perigee {

inline constexpr std::size_t kMostDials = 4;

/// What each dial of a lock shows, as its place in the lock's symbol set.
using Dials = std::array<int, kMostDials>;

struct Lock {
  int number;
  std::size_t dialCount = kMostDials;
  int symbolCount = 10;
  /// A dial that the lock lacks stays at 0.
  Dials code;
  Element click = UiSound::Dial;
  /// Counts the solved locks of its power tier.
  Counter tier;
  /// Its reward moves the hull and brings the arrows back, so the character must not fly off before that.
  bool inHatch = false;
};

/// The way out of the close-up of either hatch.
inline constexpr Element kHatchCloseButton = CI_map2_5[13];

/// Spoilers. docs/puzzles.md tells how each code follows from its clue.
// clang-format off
inline constexpr Lock kLocks[kLockCount] = {
    {.number = 1,  .dialCount = 3,   .code = {3, 8, 6},                                 .tier = &State::PowLv0_Flo},
    {.number = 2,  .symbolCount = 8, .code = {2, 5, 3, 4}, .click = UiSound::Mechanism, .tier = &State::PowLv0_Flo},
    {.number = 3,  .symbolCount = 8, .code = {6, 1, 4, 2}, .click = UiSound::Mechanism, .tier = &State::PowLv0_Flo},
    {.number = 4,  .dialCount = 3,   .code = {5, 1, 6},    .click = UiSound::Mechanism, .tier = &State::PowLv0_Flo},
    {.number = 5,                    .code = {3, 7, 2, 6}, .click = UiSound::Mechanism, .tier = &State::PowLv1_Flo, .inHatch = true},
    {.number = 6,  .symbolCount = 8, .code = {7, 2, 6, 3},                              .tier = &State::PowLv1_Flo},
    {.number = 7,                    .code = {5, 3, 8, 2},                              .tier = &State::PowLv1_Flo},
    {.number = 8,                    .code = {6, 1, 5, 3},                              .tier = &State::PowLv1_Flo, .inHatch = true},
    {.number = 9,  .symbolCount = 8, .code = {2, 6, 4, 1},                              .tier = &State::PowLv2_Flo},
    {.number = 10, .symbolCount = 8, .code = {3, 5, 7, 4},                              .tier = &State::PowLv2_Flo},
    {.number = 11,                   .code = {6, 2, 9, 4},                              .tier = &State::PowLv2_Flo},
    {.number = 12,                   .code = {2, 5, 1, 7},                              .tier = &State::PowLv2_Flo},
    {.number = 13,                   .code = {6, 5, 1, 3},                              .tier = &State::PowLv3_Flo},
    {.number = 14,                   .code = {7, 4, 2, 1},                              .tier = &State::PowLv3_Flo},
    {.number = 15,                   .code = {9, 4, 2, 8},                              .tier = &State::PowLv3_Flo},
};
// clang-format on

/// The handler of a lock's dial, counted from 0 at the left.
inline std::string dialHandler(int lock, std::size_t dial) {
  return "PushButton_Ans" + std::to_string(lock) + '_' + std::to_string(dial + 1);
}

}  // namespace perigee
