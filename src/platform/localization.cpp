/*
 * Loads the texts of all listed languages and points at the current one. The constructor reads the
 * list, then the strings of each language, and checks their keys against the first pack. A bad
 * pack or an empty list throws, so a finished object has at least one language, and its packs
 * share one set of keys. After that only the pointer changes.
 */
#include "platform/localization.h"

#include <algorithm>

#include "platform/asset_error.h"
#include "platform/xml_file.h"

namespace perigee {
namespace {

std::string withLineBreaks(std::string text) {
  // The files spell a line break as a backslash and an n. The search goes on from the replaced
  // place, which now holds a real line break and cannot match again.
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

NameMap<std::string> readStrings(const std::filesystem::path& path) {
  const XmlFile file(path);
  NameMap<std::string> strings;
  for (const pugi::xml_node entry : file.root().children("string")) {
    const std::string key = entry.attribute("key").value();
    // emplace keeps the first text and returns false for a repeated key, which makes the duplicate
    // visible here.
    if (!strings.emplace(key, withLineBreaks(entry.child_value())).second) {
      throw AssetError(file.locate(entry) + ": the key " + key + " is there twice");
    }
  }
  return strings;
}

// Checks one direction only: extra keys in the pack go unnoticed, so the constructor calls it both
// ways.
void requireKeysOf(const LanguagePack& model, const LanguagePack& pack) {
  for (const auto& [key, text] : model.strings) {
    if (!pack.strings.contains(key)) throw AssetError(pack.name + "/strings.xml lacks the key " + key);
  }
}

}  // namespace

Localization::Localization(const std::filesystem::path& folder) {
  const XmlFile list(folder / "languages.xml");
  for (const pugi::xml_node language : list.root().children("language")) {
    const std::string name = language.attribute("name").value();
    packs_.push_back({name, language.attribute("face").as_int(), readStrings(folder / name / "strings.xml")});
    requireKeysOf(packs_.front(), packs_.back());
    requireKeysOf(packs_.back(), packs_.front());
  }
  if (packs_.empty()) throw AssetError(list.locate(list.root()) + ": no language is listed");
  // Taken only after the loop, because push_back may move the packs and leave an earlier pointer
  // dangling. The list must not grow after this.
  current_ = &packs_.front();
}

const LanguagePack* Localization::find(std::string_view language) const {
  const auto pack = std::ranges::find(packs_, language, &LanguagePack::name);
  return pack == packs_.end() ? nullptr : &*pack;
}

void Localization::setLanguage(std::string_view language) {
  // An unknown language leaves the current one in place.
  if (const LanguagePack* pack = find(language)) current_ = pack;
}

}  // namespace perigee
