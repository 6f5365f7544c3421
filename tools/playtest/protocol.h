#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace perigee {

/// Answers each command line with one line of JSON, until `quit` or the end of the input. A script, known by its
/// name, stops at its first error. Returns the exit status.
int converse(Driver& driver, std::istream& input, std::ostream& output, const std::optional<std::string>& script);

}  // namespace perigee
