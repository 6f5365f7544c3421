#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace perigee {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// A map by name that is searched without copying the name.
template <typename Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

}  // namespace perigee
