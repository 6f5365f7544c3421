#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/xml_file.h"

namespace perigee {

/// A tag of a scene file after includes, templates and variables have been worked in.
/// Reading a malformed value throws AssetError with the tag's file and line.
struct SceneTag {
  struct Attribute {
    std::string_view name;
    std::string value;
  };

  std::string_view name;
  std::vector<Attribute> attributes;
  std::vector<SceneTag> children;
  const XmlFile* file = nullptr;
  pugi::xml_node node;

  std::string where() const { return file->locate(node); }
  [[noreturn]] void fail(const std::string& problem) const;
  void allowOnly(std::initializer_list<std::string_view> known) const;

  void set(std::string_view attribute, std::string value);
  const std::string* find(std::string_view attribute) const;
  /// Empty if it is not there.
  std::string_view text(std::string_view attribute) const;
  bool flag(std::string_view attribute) const;
  std::vector<float> numbers(std::string_view attribute) const;
  std::optional<float> number(std::string_view attribute) const;
  /// One number stands for both.
  std::optional<Vec2> pair(std::string_view attribute) const;
  std::optional<Color> color(std::string_view attribute) const;

  float parseNumber(std::string_view word) const;
  Color parseColor(std::string_view word) const;
};

std::vector<std::string_view> split(std::string_view text, char separator = ' ');

}  // namespace perigee
