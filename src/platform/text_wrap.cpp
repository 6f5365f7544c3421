#include "platform/text_wrap.h"

#include <algorithm>
#include <bit>

namespace perigee {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．：；！？）」』】》〉”’…・ー々〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?) ";
constexpr std::u32string_view kNeverLast = U"（「『【《〈“‘(";

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto marks = static_cast<std::size_t>(std::countl_one(lead));
  const std::size_t length = std::clamp<std::size_t>(marks, 1, text.size());
  char32_t character = lead & (0x7FU >> marks);
  for (std::size_t i = 1; i < length; ++i) character = character << 6U | (static_cast<unsigned char>(text[i]) & 0x3FU);
  text.remove_prefix(length);
  return character;
}

/// Kana, ideographs and their punctuation. Korean is not among them: it breaks at spaces.
bool writtenWithoutSpaces(char32_t character) {
  return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
         (character >= 0xFF00 && character <= 0xFF60);
}

bool mayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || writtenWithoutSpaces(before) || writtenWithoutSpaces(after);
}

/// Takes everything up to the next place where a line may break.
std::string_view takeWord(std::string_view& text) {
  const std::string_view whole = text;
  char32_t before = takeCharacter(text);
  while (!text.empty()) {
    std::string_view rest = text;
    const char32_t after = takeCharacter(rest);
    if (mayBreakBetween(before, after)) break;
    before = after;
    text = rest;
  }
  return whole.substr(0, whole.size() - text.size());
}

std::string trimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::vector<std::string> wrapText(std::string_view text, const std::function<bool(const std::string&)>& fits) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::string_view paragraph = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), paragraph.size() + 1));
    std::string line;
    while (!paragraph.empty()) {
      const std::string word(takeWord(paragraph));
      if (!line.empty() && !fits(trimmed(line + word))) {
        lines.push_back(trimmed(line));
        line.clear();
      }
      line += word;
    }
    lines.push_back(trimmed(line));
  }
  return lines;
}

}  // namespace perigee
