/*
 * Converts between an element and its written name, so that parse(name()) gives back an indexed
 * element.
 */
#include "platform/element.h"

#include <charconv>

namespace perigee {

// "a[3]" gives index 3 and "a" a lone element, while "a[]", "a[3" and "a[3]b" are refused. So is
// "a[-1]", whose index would mean kLone.
std::optional<Element> Element::parse(std::string_view text) {
  const auto bracket = text.find('[');
  if (bracket == std::string_view::npos) return Element{text};
  int index = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data() + bracket + 1, end, index);
  if (error != std::errc{} || index < 0 || std::string_view(rest, end) != "]") return std::nullopt;
  return Element{text.substr(0, bracket), index};
}

std::string Element::name() const {
  return index == kLone ? std::string(array) : std::string(array) + '[' + std::to_string(index) + ']';
}

}  // namespace perigee
