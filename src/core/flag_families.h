#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "core/state.h"

// Flags that belong together. A numbered family has its number 1 at index 0.
namespace perigee {

using Flags = std::span<const Flag>;

/// `Count` flags that state_fields.inc declares one after another.
template <std::size_t Count>
consteval std::array<Flag, Count> flagRun(Flag first) {
#define PERIGEE_FLAG_int(name)
#define PERIGEE_FLAG_bool(name) &State::name,
#define SAVED(type, name) PERIGEE_FLAG_##type(name)
#define UNSAVED SAVED
  constexpr Flag kDeclared[] = {
#include "core/state_fields.inc"
  };
#undef UNSAVED
#undef SAVED
#undef PERIGEE_FLAG_bool
#undef PERIGEE_FLAG_int
  std::array<Flag, Count> run{};
  std::copy_n(std::ranges::find(kDeclared, first), Count, run.begin());
  return run;
}

inline bool allSet(const State& state, Flags flags) {
  return std::ranges::all_of(flags, [&state](Flag flag) { return state.*flag; });
}

inline bool anySet(const State& state, Flags flags) {
  return std::ranges::any_of(flags, [&state](Flag flag) { return state.*flag; });
}

inline void clearAll(State& state, Flags flags) {
  for (const Flag flag : flags) state.*flag = false;
}

inline constexpr auto kWallFlags = flagRun<4>(&State::inMap1_1);
inline constexpr auto kWindowFlags = flagRun<4>(&State::inMap1_W1);
inline constexpr auto kHatchFlags = flagRun<4>(&State::inMap1_H1);
inline constexpr auto kAreaFlags = flagRun<9>(&State::inMap2_1);
/// UFO, lab, rocket, base, cockpit.
inline constexpr auto kVisitFlags = flagRun<5>(&State::inMap2_UFO);

inline constexpr int kTopLevel = 4;
/// One-hot, by power level from 0.
inline constexpr auto kPowerLevelFlags = flagRun<kTopLevel + 1>(&State::Flag0_Pow_Lv0);
inline constexpr auto kLockSolvedFlags = flagRun<15>(&State::flag_Ans01);
inline constexpr auto kRecipeInsertedFlags = flagRun<12>(&State::Flag_RecipeCTG01);
inline constexpr auto kMealOrderFlags = flagRun<12>(&State::Flag_MCubeOrder_Menu01);
/// Clean, sleep, relax, all in one.
inline constexpr auto kCareFunctionFlags = flagRun<4>(&State::Flag1_CleanFunction);
/// The cartridges of those functions, in the same order.
inline constexpr auto kCareCartridgeFlags = flagRun<4>(&State::Flag_CareCTG_Soap_Get);
inline constexpr auto kGalleryFlags = flagRun<3>(&State::inGallery01);
inline constexpr auto kGalleryPictureFlags = flagRun<9>(&State::inDisplay01);

inline constexpr auto kItemHintFlags = flagRun<5>(&State::Hint_Item01);
inline constexpr auto kUseHintFlags = flagRun<5>(&State::Hint_Use01);
inline constexpr auto kLockHintFlags = flagRun<15>(&State::Hint_Ans01);
inline constexpr auto kCollectHintFlags = flagRun<17>(&State::Hint_Collect01);

/// A flag that is set once all the flags of its parts are.
struct Assembly {
  Flag complete;
  Flags parts;
};

inline constexpr auto kPowerUnitFixFlags = flagRun<3>(&State::Flag_PowUP01_Fix);
inline constexpr auto kEvaUnitFixFlags = flagRun<2>(&State::Flag_EVAUP01_Fix);
inline constexpr auto kBodyUnitFixFlags = flagRun<2>(&State::Flag_BodUP01_Fix);
inline constexpr auto kLifeUnitFixFlags = flagRun<3>(&State::Flag_LifUP01_Fix);
/// By wall.
inline constexpr Assembly kUnits[] = {
    {&State::Flag_PowerUnit_Ready, kPowerUnitFixFlags},
    {&State::Flag_EVAUnit_Ready, kEvaUnitFixFlags},
    {&State::Flag_BodyUnit_Ready, kBodyUnitFixFlags},
    {&State::Flag_LifeUnit_Ready, kLifeUnitFixFlags},
};

inline constexpr auto kSystemPaddleFlags = flagRun<4>(&State::Flag_PowOFFDeb1_Attach);
inline constexpr Assembly kSystemPaddles{&State::Flag1_PowOFF_AllAttach, kSystemPaddleFlags};

inline constexpr auto kTier0Flags = flagRun<6>(&State::Flag_TrussL01_Attach);
inline constexpr auto kTier1Flags = flagRun<6>(&State::Flag_TrussL02_Attach);
inline constexpr auto kTier2Flags = flagRun<6>(&State::Flag_TrussL03_Attach);
inline constexpr auto kTier3Flags = flagRun<2>(&State::Flag_PaduleL07_Attach);
/// The trusses and paddles that let the power rise from level 0, 1, 2 and 3.
inline constexpr Assembly kPowerTiers[] = {
    {&State::Flag1_PowLv0_AllAttach, kTier0Flags},
    {&State::Flag1_PowLv1_AllAttach, kTier1Flags},
    {&State::Flag1_PowLv2_AllAttach, kTier2Flags},
    {&State::Flag1_PowLv3_AllAttach, kTier3Flags},
};

struct CompanionFlags {
  Flag owned;
  /// It shows its second picture.
  Flag awake;
  std::array<Flag, 3> decorations;
  Flag complete;
};

consteval CompanionFlags companionFlags(Flag owned) {
  const auto run = flagRun<6>(owned);
  return {run[0], run[1], {run[2], run[3], run[4]}, run[5]};
}

inline constexpr CompanionFlags kCompanionFlags[] = {
    companionFlags(&State::flag_Item01), companionFlags(&State::flag_Item02), companionFlags(&State::flag_Item03),
    companionFlags(&State::flag_Item04), companionFlags(&State::flag_Item05),
};

/// The decorations that have been picked up, three for each companion.
inline constexpr auto kPieceFoundFlags = flagRun<15>(&State::flag_Deb_I1Dc1);

/// Those of companion 1 to 5.
inline Flags piecesFoundFlags(int companion) {
  return Flags(kPieceFoundFlags).subspan(static_cast<std::size_t>(companion - 1) * 3, 3);
}

/// The highest exit reached: 0 for none, 1 good, 2 great, 3 perfect.
inline int bestExit(const State& state) {
  return state.Perfect_Exit ? 3 : state.Great_Exit ? 2 : static_cast<int>(state.Good_Exit);
}

}  // namespace perigee
