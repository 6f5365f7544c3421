#pragma once

#include <filesystem>
#include <vector>

#include "platform/name_map.h"

namespace perigee {

struct LanguagePack {
  std::string name;
  /// Which regional face of the font collection its text is set in.
  int face = 0;
  NameMap<std::string> strings;
};

/// Every displayed text, by key, in the current language.
class Localization {
 public:
  /// Reads `<folder>/<language>/strings.xml` for each language that `languages.xml` lists. All must have the same keys.
  explicit Localization(const std::filesystem::path& folder);

  const std::vector<LanguagePack>& languages() const { return packs_; }
  const LanguagePack* find(std::string_view language) const;
  bool hasLanguage(std::string_view language) const { return find(language) != nullptr; }

  const LanguagePack& current() const { return *current_; }
  void setLanguage(std::string_view language);

 private:
  std::vector<LanguagePack> packs_;
  const LanguagePack* current_;
};

}  // namespace perigee
