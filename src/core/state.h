#pragma once

#include "platform/save_file.h"

namespace perigee {

/// All progress of one game. Views keep nothing of their own: they rebuild what they show from this.
struct State {
#define SAVED(type, name) type name{};
#define UNSAVED(type, name) type name{};
#include "core/state_fields.inc"
#undef SAVED
#undef UNSAVED
};

using Flag = bool State::*;
using Counter = int State::*;

/// The fields that go into the save file, in its order.
SaveRecord savedFields(State& state);
SaveRecord allFields(State& state);

}  // namespace perigee
