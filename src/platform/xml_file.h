#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>

namespace perigee {

/// A parsed asset that can say where each of its tags stands.
class XmlFile {
 public:
  explicit XmlFile(std::filesystem::path path);

  pugi::xml_node root() const { return document_.document_element(); }
  /// "file:line"
  std::string locate(pugi::xml_node node) const { return locate(node.offset_debug()); }

 private:
  std::string locate(std::ptrdiff_t offset) const;

  std::filesystem::path path_;
  std::string source_;
  pugi::xml_document document_;
};

}  // namespace perigee
