#include "platform/text_wrap.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace perigee {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．：；！？）」』】》〉”’…・ー々〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?) ";
constexpr std::u32string_view kNeverLast = U"（「『【《〈“‘(";
constexpr std::u32string_view kSentenceEnds = U"。！？：.!?:";
constexpr std::u32string_view kPauses = U"、，；…,;";
/// Japanese and Chinese particles, with which a phrase usually ends.
constexpr std::u32string_view kParticles = U"はがをにでとのへもやてら的了和";

// What a break costs, where one more line costs 1.
constexpr float kAtSentenceEnd = 0;
constexpr float kAtPause = 0.08F;
constexpr float kBetweenWords = 0.2F;
constexpr float kBetweenTiedWords = 0.7F;
constexpr float kAfterParticle = 1.1F;
constexpr float kInsidePhrase = 4;
constexpr float kInsideWord = 8;

/// A line is nearly full when less than one part in so many is left.
constexpr int kNearlyFull = 16;

/// The text from one place where a line may break to the next.
struct Word {
  std::string_view text;
  float breakCost = 0;
};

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

bool isAmong(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

bool mayBreakBetween(char32_t before, char32_t after) {
  if (isAmong(after, kNeverFirst) || isAmong(before, kNeverLast)) return false;
  return before == U' ' || writtenWithoutSpaces(before) || writtenWithoutSpaces(after);
}

bool isHiragana(char32_t character) { return character >= U'ぁ' && character <= U'ゖ'; }
bool isKatakana(char32_t character) { return character >= U'ァ' && character <= U'ー'; }
bool isFigureOrCapital(char32_t character) {
  return (character >= U'0' && character <= U'9') || (character >= U'A' && character <= U'Z');
}

std::string_view trimmed(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

float costOfBreak(std::string_view word, char32_t next) {
  const std::u32string letters = decodeUtf8(trimmed(word));
  if (letters.empty() || isAmong(letters.back(), kSentenceEnds)) return kAtSentenceEnd;
  const char32_t last = letters.back();
  if (isAmong(last, kPauses)) return kAtPause;
  if (word.ends_with(' ')) {
    // "a box", "EVA unit" and "level 2" read best on one line, and a dash stays with what it follows.
    const bool tied = letters.size() <= 2 || isFigureOrCapital(last) || (next >= U'0' && next <= U'9') || next == U'—';
    return tied ? kBetweenTiedWords : kBetweenWords;
  }
  if (isAmong(last, kParticles) && (last == U'を' || !isHiragana(next))) return kAfterParticle;
  const bool beforeEnding = isHiragana(next) && !isHiragana(last);
  const bool inWord = beforeEnding || isKatakana(last) || isFigureOrCapital(last) || isFigureOrCapital(next);
  return inWord ? kInsideWord : kInsidePhrase;
}

Word takeWord(std::string_view& text) {
  const std::string_view whole = text;
  char32_t before = takeCharacter(text);
  while (!text.empty()) {
    std::string_view rest = text;
    const char32_t after = takeCharacter(rest);
    if (mayBreakBetween(before, after)) {
      const std::string_view word = whole.substr(0, whole.size() - text.size());
      return {word, costOfBreak(word, after)};
    }
    before = after;
    text = rest;
  }
  return {whole};
}

/// Finds the cheapest breaks. The room left on a line costs its square, which evens the lines out.
void wrapParagraph(std::string_view text, int width, const TextRuler& widthOf, std::vector<std::string>& lines) {
  std::vector<Word> words;
  std::vector<int> offsets{0};
  while (!text.empty()) {
    words.push_back(takeWord(text));
    offsets.push_back(offsets.back() + widthOf(std::string(words.back().text)));
  }
  const int space = widthOf(" ");
  const auto lineOf = [&words](std::size_t first, std::size_t end) {
    return std::string(trimmed({words[first].text.begin(), words[end - 1].text.end()}));
  };

  // For the words from each one on: what they cost at best, and where their first line then ends.
  std::vector<float> costs(words.size() + 1);
  std::vector<std::size_t> ends(words.size());
  for (std::size_t first = words.size(); first-- > 0;) {
    costs[first] = std::numeric_limits<float>::max();
    for (std::size_t end = first + 1; end <= words.size(); ++end) {
      const Word& last = words[end - 1];
      const int room = width - (offsets[end] - offsets[first]) + (last.text.ends_with(' ') ? space : 0);
      // The words' widths add up only roughly, so a line that is nearly full is measured whole.
      const bool overflows = room < 0 || (room < width / kNearlyFull && widthOf(lineOf(first, end)) > width);
      if (overflows && end > first + 1) break;
      const float gap = static_cast<float>(room) / static_cast<float>(width);
      const float cost = 1 + gap * gap + last.breakCost + costs[end];
      if (cost > costs[first]) continue;
      costs[first] = cost;
      ends[first] = end;
    }
  }
  for (std::size_t first = 0; first < words.size(); first = ends[first]) {
    lines.push_back(lineOf(first, ends[first]));
  }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::vector<std::string> wrapText(std::string_view text, int width, const TextRuler& widthOf) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::string paragraph(text.substr(0, text.find('\n')));
    text.remove_prefix(std::min(text.size(), paragraph.size() + 1));
    if (widthOf(paragraph) <= width) {
      lines.push_back(paragraph);
    } else {
      wrapParagraph(paragraph, width, widthOf, lines);
    }
  }
  return lines;
}

}  // namespace perigee
