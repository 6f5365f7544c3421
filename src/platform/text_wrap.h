#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace perigee {

std::u32string decodeUtf8(std::string_view text);

using TextRuler = std::function<int(const std::string&)>;

/// Breaks at spaces, and between Chinese and Japanese characters where their rules allow it. It keeps the lines even,
/// and would rather break between sentences or phrases than inside one. A word that does not fit gets a line of its
/// own.
std::vector<std::string> wrapText(std::string_view text, int width, const TextRuler& widthOf);

}  // namespace perigee
