#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace perigee {

/// What the code calls a scene object, sound or picture: `map1_1[33]`, or a lone name such as `panelMaps`.
struct Element {
  static constexpr int kLone = -1;

  std::string_view array;
  int index = kLone;

  /// The result points into `text`.
  static std::optional<Element> parse(std::string_view text);
  std::string name() const;
};

/// The elements `first` to `last` of an array, both included.
struct ElementRange {
  std::string_view array;
  int first = 0;
  int last = 0;
};

struct ElementArray {
  std::string_view name;

  constexpr Element operator[](int index) const { return {name, index}; }
  constexpr ElementRange range(int first, int last) const { return {name, first, last}; }
};

}  // namespace perigee
