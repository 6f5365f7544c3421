#pragma once

#include <string_view>

namespace perigee {

enum class SystemLanguage {
  English,
  Japanese,
  Korean,
  Russian,
  Spanish,
  Chinese,  ///< with neither script nor region
  ChineseSimplified,
  ChineseTraditional,
  Other
};

/// Reads a tag such as "ja", "zh-Hant" or "zh_TW.UTF-8".
SystemLanguage systemLanguageOf(std::string_view tag);

}  // namespace perigee
