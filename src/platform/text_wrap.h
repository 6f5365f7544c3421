#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace perigee {

std::u32string decodeUtf8(std::string_view text);

/// Breaks at spaces, and between Chinese and Japanese characters where their rules allow it. A word that does not fit
/// gets a line of its own.
std::vector<std::string> wrapText(std::string_view text, const std::function<bool(const std::string&)>& fits);

}  // namespace perigee
