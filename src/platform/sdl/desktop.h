#pragma once

#include <filesystem>
#include <string>

namespace perigee {

/// The baked assets beside the running program.
std::filesystem::path assetFolder();
std::filesystem::path userDataFolder(const std::string& game);
/// The user's first choice, such as "zh-TW".
std::string deviceLanguageTag();
void openInBrowser(const std::string& address);

}  // namespace perigee
