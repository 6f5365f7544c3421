/*
 * Keeps the game's web links together as compile-time constants, so that an address is changed in
 * one place.
 */
#pragma once

#include <string_view>

namespace perigee {

inline constexpr std::string_view kNewsLink = "https://example.org/torvane/news";
inline constexpr std::string_view kOtherGamesLink = "https://example.org/torvane/games";
inline constexpr std::string_view kReviewLink = "https://example.org/torvane/perigee/review";

}  // namespace perigee
