/*
 * Finds the language by bringing the tag into one plain form and taking the first prefix in a
 * table that matches it.
 */
#include "platform/system_language.h"

#include <cctype>
#include <string>
#include <utility>

namespace perigee {
namespace {

// The first match wins, so the bare "zh-" has to stay below the longer Chinese prefixes.
constexpr std::pair<std::string_view, SystemLanguage> kPrefixes[] = {
    {"en-", SystemLanguage::English},
    {"ja-", SystemLanguage::Japanese},
    {"ko-", SystemLanguage::Korean},
    {"ru-", SystemLanguage::Russian},
    {"es-", SystemLanguage::Spanish},
    {"zh-hans-", SystemLanguage::ChineseSimplified},
    {"zh-cn-", SystemLanguage::ChineseSimplified},
    {"zh-sg-", SystemLanguage::ChineseSimplified},
    {"zh-hant-", SystemLanguage::ChineseTraditional},
    {"zh-tw-", SystemLanguage::ChineseTraditional},
    {"zh-hk-", SystemLanguage::ChineseTraditional},
    {"zh-mo-", SystemLanguage::ChineseTraditional},
    {"zh-", SystemLanguage::Chinese},
};

}  // namespace

SystemLanguage systemLanguageOf(std::string_view tag) {
  std::string plain;
  for (const unsigned char letter : tag) {
    plain += std::isalnum(letter) != 0 ? static_cast<char>(std::tolower(letter)) : '-';
  }
  // The closing hyphen lets "ja" match "ja-", yet keeps "eng" from passing for "en-".
  // "zh_TW.UTF-8" becomes "zh-tw-utf-8-", and an empty tag becomes "-", which gives Other.
  plain += '-';
  for (const auto& [prefix, language] : kPrefixes) {
    if (plain.starts_with(prefix)) return language;
  }
  return SystemLanguage::Other;
}

}  // namespace perigee
