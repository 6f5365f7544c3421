#pragma once

#include <memory>

#include "platform/name_map.h"
#include "platform/scene_tag.h"

namespace perigee {

/// Reads scene files and works in their includes, templates, repeats and variables.
/// The tags that it returns point into it.
class SceneSource {
 public:
  using Variables = std::vector<SceneTag::Attribute>;

  SceneSource(std::filesystem::path folder, Variables variables)
      : folder_(std::move(folder)), variables_(std::move(variables)) {}

  std::vector<SceneTag> read(std::string_view file);

 private:
  using Tags = std::vector<SceneTag>;
  struct Template {
    const XmlFile* file;
    pugi::xml_node node;
  };

  const XmlFile& open(std::string_view file);
  /// A tag's attributes alone, with their variables replaced.
  SceneTag head(const XmlFile& file, pugi::xml_node node) const;
  std::string substitute(std::string_view text, const SceneTag& tag) const;

  void expandChildren(const XmlFile& file, pugi::xml_node parent, const Variables& more, Tags& out);
  void expand(const XmlFile& file, pugi::xml_node node, Tags& out);
  void define(const XmlFile& file, pugi::xml_node node);
  void use(const SceneTag& tag, Tags& out);
  void repeat(const SceneTag& tag, Tags& out);

  std::filesystem::path folder_;
  /// Those in scope, innermost last.
  Variables variables_;
  NameMap<std::unique_ptr<XmlFile>> files_;
  NameMap<Template> templates_;
};

}  // namespace perigee
