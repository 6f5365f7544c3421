#pragma once

#include "core/state.h"

// What the joint's bay under the hull waits for before Lumi can light it: the antenna's dish, and then the EVA unit,
// which must find the bay. Its doors outside and the power unit's list of locks both show it.
namespace perigee {

enum class JointBayWait { Nothing, Dish, Radar };

inline JointBayWait jointBayWait(const State& state) {
  if (state.Flag1_EVAU_Rader_ON) return JointBayWait::Nothing;
  return state.Flag1_Reflector01_Attach ? JointBayWait::Radar : JointBayWait::Dish;
}

}  // namespace perigee
