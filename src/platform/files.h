#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace perigee {

/// Nothing if the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes beside the file, flushes and renames, so that a kill at any moment leaves the old content or the new.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace perigee
