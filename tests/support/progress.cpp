/*
 * Builds saved states in layers: a powered module is a lit one with its units, power flags and
 * lower tiers filled in. An assembly's own flag and those of its parts are set together, so that
 * they agree.
 */
#include "support/progress.h"

#include "core/flag_families.h"

namespace perigee {
namespace {

void assemble(State& state, const Assembly& assembly) {
  state.*assembly.complete = true;
  for (const Flag part : assembly.parts) state.*part = true;
}

}  // namespace

State litModule() {
  State state{.Life_Stamina = 3, .MapNo = 1, .StartStatus = true, .inModule = true};
  state.Flag1_SysPow_Start = state.Flag1_Pow_LightON = true;
  assemble(state, kSystemPaddles);
  return state;
}

State poweredModule(int level) {
  constexpr Counter kTierCounters[] = {&State::PowLv0_Flo, &State::PowLv1_Flo, &State::PowLv2_Flo, &State::PowLv3_Flo};
  State state = litModule();
  for (const Assembly& unit : kUnits) assemble(state, unit);
  state.flag_Item01 = state.flag_Use01 = state.Flag_MainMonitor_Set = state.Flag0_Power_ON = true;
  state.*kPowerLevelFlags[level] = true;
  state.PU_Level = level;
  // Runs one ahead of the power level up to 4, so levels 3 and 4 both give 4.
  state.EMU_Level = std::min(level + 1, 4);
  for (int tier = 0; tier < level; ++tier) assemble(state, kPowerTiers[tier]);
  // Lock 1 is what lets the power come on at all.
  for (int lock = 0; lock < std::clamp(level * 4, 1, 15); ++lock) {
    state.*kLockSolvedFlags[lock] = true;
    // Four locks to a tier: indices 4 to 7 count for tier 1. Level 4 stops at 15 locks, which
    // leaves three for tier 3.
    ++(state.*kTierCounters[lock / 4]);
  }
  return state;
}

}  // namespace perigee
