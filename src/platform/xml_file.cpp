/*
 * Loads and parses an asset, turning failure to do either into an AssetError; source_ is kept so
 * that offsets can later become line numbers.
 */
#include "platform/xml_file.h"

#include <algorithm>

#include "platform/asset_error.h"
#include "platform/files.h"

namespace perigee {

XmlFile::XmlFile(std::filesystem::path path) : path_(std::move(path)) {
  auto source = readFile(path_);
  if (!source) throw AssetError("cannot read " + path_.string());
  source_ = std::move(*source);
  const pugi::xml_parse_result result = document_.load_buffer(source_.data(), source_.size());
  if (!result) throw AssetError(locate(result.offset) + ": " + result.description());
}

std::string XmlFile::locate(std::ptrdiff_t offset) const {
  const auto end = source_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source_));
  return path_.string() + ':' + std::to_string(1 + std::count(source_.begin(), end, '\n'));
}

}  // namespace perigee
