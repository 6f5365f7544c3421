/*
 * Compile-time names for the title, game and three ending scenes, for use with `loadScene`.
 */
#pragma once

#include <string_view>

namespace perigee {

inline constexpr std::string_view kTitleScene = "TitleScene";
inline constexpr std::string_view kGameScene = "GameScene";
/// Good, great, perfect.
inline constexpr std::string_view kEndingScenes[] = {"End1Scene", "End2Scene", "End3Scene"};

}  // namespace perigee
