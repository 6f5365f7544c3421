/*
 * Finds a tag's attributes by name and parses their text on demand. The typed readers take their
 * text from one lookup, so a missing attribute and an empty one read alike: false, no numbers or
 * nullopt. Malformed text ends in a throw that names the tag's place.
 */
#include "platform/scene_tag.h"

#include <charconv>

#include "platform/asset_error.h"

namespace perigee {

void SceneTag::fail(const std::string& problem) const { throw AssetError(where() + ": " + problem); }

void SceneTag::allowOnly(std::initializer_list<std::string_view> known) const {
  for (const Attribute& attribute : attributes) {
    if (std::ranges::find(known, attribute.name) == known.end()) {
      fail("unknown attribute " + std::string(attribute.name));
    }
  }
}

// Replaces an existing value in place, so adding through here keeps names unique. The name is held
// as a view, so its characters must outlive the tag.
void SceneTag::set(std::string_view attribute, std::string value) {
  const auto old = std::ranges::find(attributes, attribute, &Attribute::name);
  if (old == attributes.end()) {
    attributes.push_back({attribute, std::move(value)});
  } else {
    old->value = std::move(value);
  }
}

// The pointer, and the view that text makes of it, may dangle after the next set, which can grow
// the vector or replace the value.
const std::string* SceneTag::find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

std::string_view SceneTag::text(std::string_view attribute) const {
  const std::string* value = find(attribute);
  return value == nullptr ? std::string_view{} : *value;
}

bool SceneTag::flag(std::string_view attribute) const {
  const std::string_view value = text(attribute);
  if (!value.empty() && value != "true" && value != "false") fail(std::string(attribute) + " is true or false");
  return value == "true";
}

std::vector<float> SceneTag::numbers(std::string_view attribute) const {
  std::vector<float> values;
  for (const std::string_view word : split(text(attribute))) values.push_back(parseNumber(word));
  return values;
}

std::optional<float> SceneTag::number(std::string_view attribute) const {
  const std::string_view value = text(attribute);
  return value.empty() ? std::nullopt : std::optional(parseNumber(value));
}

std::optional<Vec2> SceneTag::pair(std::string_view attribute) const {
  const std::vector<float> values = numbers(attribute);
  if (values.size() > 2) fail(std::string(attribute) + " takes two numbers");
  // With one number, front and back are the same element: "3" gives {3, 3}, "3 4" gives {3, 4}.
  return values.empty() ? std::nullopt : std::optional(Vec2{values.front(), values.back()});
}

std::optional<Color> SceneTag::color(std::string_view attribute) const {
  const std::string_view value = text(attribute);
  return value.empty() ? std::nullopt : std::optional(parseColor(value));
}

float SceneTag::parseNumber(std::string_view word) const {
  float value = 0;
  const auto [rest, error] = std::from_chars(word.begin(), word.end(), value);
  // Parsing stops at the first character that does not fit, so "12px" is caught only by its unread
  // rest.
  if (error != std::errc{} || rest != word.end()) fail('"' + std::string(word) + "\" is not a number");
  return value;
}

Color SceneTag::parseColor(std::string_view word) const {
  unsigned digits = 0;
  const bool wellFormed = (word.size() == 4 || word.size() == 7) && word.front() == '#' &&
                          std::from_chars(word.begin() + 1, word.end(), digits, 16).ptr == word.end();
  if (!wellFormed) fail('"' + std::string(word) + "\" is not a colour");
  const unsigned bits = word.size() == 4 ? 4 : 8;
  const unsigned most = (1U << bits) - 1;
  // "#f80" gives digits 0xf80, bits 4 and most 15, so red is 15/15, green 8/15 and blue 0.
  const auto part = [&](unsigned place) {
    return static_cast<float>(digits >> (bits * place) & most) / static_cast<float>(most);
  };
  return {part(2), part(1), part(0)};
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::string_view word = text.substr(0, text.find(separator));
    if (!word.empty()) words.push_back(word);
    // The last word has no separator after it, so the step is capped at the text left.
    text.remove_prefix(std::min(text.size(), word.size() + 1));
  }
  return words;
}

}  // namespace perigee
