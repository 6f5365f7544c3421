#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state.h"

namespace perigee {

/// One row of the debug panel. It shows one look of `CI_Debug` for each state, and that look's button leads to the
/// next.
struct DebugRow {
  struct ThirdState {
    Flag flag;
    /// Lies over the look of the second.
    int look;
    std::string_view suffix;
  };

  std::string name;
  Flag flag;
  int offLook;
  int onLook;
  std::optional<ThirdState> third;
  /// 1 to 3 on the exit rows, of which one at most is on.
  int exitGrade = 0;
};

const std::vector<DebugRow>& debugRows();

}  // namespace perigee
