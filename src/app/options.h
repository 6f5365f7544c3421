#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace perigee {

/// The command line that the game and its driver share.
struct Options {
  std::optional<std::string> saveFolder;
  std::optional<std::string> language;
  bool debug = false;
  bool help = false;
  /// Whatever is not an option.
  std::vector<std::string> operands;
};

/// Throws std::invalid_argument on an unknown or incomplete option.
Options parseOptions(std::span<char* const> arguments);

}  // namespace perigee
