/*
 * Ties one asset root to what lies below it: the catalog and the texts are built on their own
 * subfolders, while sounds and music are only turned into paths, without checking that a file
 * exists.
 */
#pragma once

#include "platform/localization.h"
#include "platform/picture_catalog.h"

namespace perigee {

/// The baked assets, as the build lays them out.
struct Assets {
  explicit Assets(const std::filesystem::path& root) : folder(root), pictures(root / "pictures"), text(root / "text") {}

  std::filesystem::path soundFile(std::string_view name) const { return folder / "sounds" / ogg(name); }
  std::filesystem::path musicFile(std::string_view name) const { return folder / "music" / ogg(name); }

  std::filesystem::path folder;
  PictureCatalog pictures;
  Localization text;

 private:
  static std::string ogg(std::string_view name) { return std::string(name) + ".ogg"; }
};

}  // namespace perigee
