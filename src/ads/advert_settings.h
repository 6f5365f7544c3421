#pragma once

namespace perigee {

// These name our places for adverts. A real network would issue its own.
inline constexpr const char* kAppOpenUnitId = "perigee/app-open";
inline constexpr const char* kTopBannerUnitId = "perigee/top-banner";
inline constexpr const char* kBottomBannerUnitId = "perigee/bottom-banner";
inline constexpr const char* kInterstitialUnitId = "perigee/interstitial";
inline constexpr const char* kRewardedUnitId = "perigee/rewarded";
inline constexpr const char* kSecondNetworkApplicationId = "10000001";

}  // namespace perigee
