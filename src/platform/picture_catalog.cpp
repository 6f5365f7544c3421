/*
 * Finds pictures by name and reads a sheet's list when a name is not yet in the map. readSheet
 * checks the pack's size against the list, then adds the sheet's pictures; the pixels stay in the
 * pack. Nothing is ever removed, and the map does not move its entries as it grows, so pointers
 * from find stay good as long as the catalog lives.
 */
#include "platform/picture_catalog.h"

#include "platform/asset_error.h"
#include "platform/xml_file.h"

namespace perigee {
namespace {

Picture readPicture(pugi::xml_node entry, const std::string& sheet, const std::filesystem::path& pack) {
  // A missing attribute reads as 0, so a picture without a slice has no fixed border.
  const auto number = [entry](const char* name) { return entry.attribute(name).as_float(); };
  Picture picture{.name = sheet + '/' + entry.attribute("id").value(),
                  .pack = pack,
                  .bounds = {number("left"), number("top"), number("right"), number("bottom")},
                  .resolution = number("resolution"),
                  .slice = number("slice"),
                  .ink = {entry.child("ink").attribute("columns").as_int(), entry.child_value("ink")}};
  for (const pugi::xml_node level : entry.children("level")) {
    picture.levels.push_back({level.attribute("width").as_int(), level.attribute("height").as_int(),
                              level.attribute("offset").as_uint(), level.attribute("length").as_uint()});
  }
  return picture;
}

}  // namespace

const Picture* PictureCatalog::find(std::string_view name) {
  // For "ui/close" this reads the sheet "ui". A name without a slash is taken whole as the sheet.
  if (!pictures_.contains(name)) readSheet(std::string(name.substr(0, name.find('/'))));
  const auto picture = pictures_.find(name);
  return picture == pictures_.end() ? nullptr : &picture->second;
}

void PictureCatalog::readSheet(const std::string& sheet) {
  const auto listPath = folder_ / (sheet + ".xml");
  // An unknown sheet is no error and find answers with null, but a list whose pack does not fit it
  // throws.
  if (!std::filesystem::exists(listPath)) return;
  const XmlFile list(listPath);
  const auto pack = folder_ / (sheet + ".pack");
  std::error_code error;
  // On failure file_size returns the largest possible number instead of throwing, so a missing
  // pack fails the same comparison as one of the wrong length.
  if (std::filesystem::file_size(pack, error) != list.root().attribute("bytes").as_ullong()) {
    throw AssetError(pack.string() + " is missing or broken");
  }
  for (const pugi::xml_node entry : list.root().children("picture")) {
    Picture picture = readPicture(entry, sheet, pack);
    if (picture.levels.empty()) throw AssetError(list.locate(entry) + ": a picture without pixels");
    // Copied first, because the picture that owns the name is moved away in the next call.
    const std::string name = picture.name;
    // Asking for an unknown id reads a known sheet again. try_emplace then leaves the existing
    // pictures untouched, which callers may be pointing at.
    pictures_.try_emplace(name, std::move(picture));
  }
}

}  // namespace perigee
