/*
 * Checks a state for contradictions between its counters and flags, and describes the first one it
 * finds. Counters are held against their ranges, then against the flags that they sum up, and last
 * the flags of place against each other. The state is only read, and an empty result means that no
 * rule was broken.
 */
#include "autoplay/invariants.h"

#include "core/flag_families.h"
#include "core/rooms.h"
#include "module/lock_table.h"

namespace perigee {
namespace {

struct Range {
  std::string_view name;
  Counter counter;
  int most;
};

constexpr Range kRanges[] = {
    {"PU_Level", &State::PU_Level, 4},         {"EMU_Level", &State::EMU_Level, 4},
    {"Life_Stamina", &State::Life_Stamina, 4}, {"ActivityLimit", &State::ActivityLimit, 99},
    {"MapNo", &State::MapNo, MAP_2_10},        {"Result_ItemChaNum", &State::Result_ItemChaNum, 6},
};

int countSet(const State& state, Flags flags) {
  return static_cast<int>(std::ranges::count_if(flags, [&state](Flag flag) { return state.*flag; }));
}

int solvedLocks(const State& state, Counter tier) {
  return static_cast<int>(std::ranges::count_if(
      kLocks, [&](const Lock& lock) { return lock.tier == tier && state.*kLockSolvedFlags[lock.number - 1]; }));
}

}  // namespace

// The ranges must be checked first, because `PU_Level` serves as an index further down.
std::optional<std::string> findBrokenInvariant(const State& state) {
  for (const auto& [name, counter, most] : kRanges) {
    if (state.*counter < 0 || state.*counter > most) return std::string(name) + " is " + std::to_string(state.*counter);
  }
  // Locks of one tier repeat the same check, which spares a separate list of tiers.
  for (const Lock& lock : kLocks) {
    if (state.*lock.tier != solvedLocks(state, lock.tier)) return "a tier counter differs from its solved locks";
  }
  // With the power off no level flag may be set; with it on, exactly one, that of `PU_Level`.
  if (countSet(state, kPowerLevelFlags) != (state.Flag0_Power_ON ? 1 : 0) ||
      state.*kPowerLevelFlags[state.PU_Level] != state.Flag0_Power_ON) {
    return "the power level differs from its flags";
  }
  const int roomsInside = countSet(state, kWallFlags) + countSet(state, kWindowFlags) + countSet(state, kHatchFlags);
  if (state.inModule && state.inSpace) return "inside and outside at once";
  // The exterior keeps its flag from a return until the next move.
  if (roomsInside > 1 || countSet(state, kAreaFlags) > 1) return "in two rooms at once";
  if (state.MapNo >= MAP_2_1 ? state.inModule : state.inSpace) return "the room is on the wrong side of the hull";
  if (state.inModule && anySet(state, kVisitFlags)) return "on a visit while inside";
  return std::nullopt;
}

}  // namespace perigee
