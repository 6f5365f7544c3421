#pragma once

#include <optional>
#include <string>

#include "core/state.h"

namespace perigee {

/// What is wrong with a state that play alone has led to, if anything.
std::optional<std::string> findBrokenInvariant(const State& state);

}  // namespace perigee
