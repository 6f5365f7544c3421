/*
 * Loads a rewarded advert, shows it on request and notes in `rewardHint` that a reward was earned.
 * Once the advert closes or fails to open, another is loaded.
 */
#include "ads/admob_reward.h"

#include <utility>

#include "ads/advert_settings.h"

namespace perigee {

AdMobReward::AdMobReward(Engine& engine, AdvertClient& client) : AdvertComponent(engine, client, kRewardedUnitId) {
  instance.set(this);
}

void AdMobReward::registerHandlers() {
  on("LoadRewardedAd", [this] { LoadRewardedAd(); });
  on("ShowAdMobReward", [this] { ShowAdMobReward(); });
}

void AdMobReward::start() {
  log().info("Rewarded ad load start");
  LoadRewardedAd();
}

void AdMobReward::LoadRewardedAd() {
  const auto held = lifeline_.lock();
  if (rewardedAd) std::exchange(rewardedAd, nullptr)->destroy();
  client().load(AdvertKind::Rewarded, request(),
                lifeline_.guard(std::bind_front(&AdMobReward::OnRewardedAdLoaded, this)));
}

void AdMobReward::OnRewardedAdLoaded(const std::shared_ptr<Advert>& advert, const Failure& error) {
  if (!advert || error) return log().error("Failed to load reward ad : " + error.value_or(""));
  log().info("Reward ad loaded");
  rewardedAd = advert;
  RegisterEventHandlers(*advert);
}

void AdMobReward::RegisterEventHandlers(Advert& advert) {
  advert.listen(loggedEvents("Rewarded ad", lifeline_, [this](bool onScreen) {
    active_ = onScreen;
    if (!onScreen) LoadRewardedAd();
  }));
}

void AdMobReward::ShowAdMobReward() {
  const auto held = lifeline_.lock();
  // Returns before the active flag is set, which would otherwise stay up with no event to clear
  // it.
  if (!rewardedAd || !rewardedAd->canShow()) return log().info("Rewarded ad not loaded");
  log().info("Showing rewarded ad.");
  // Set without waiting for the opened event, so that the app open advert already keeps away in
  // between. The closed or failed event clears it.
  active_ = true;
  rewardedAd->show(lifeline_.guard([this] { GetReward(); }));
}

void AdMobReward::GetReward() {
  log().info("GetReward");
  // A flag and not a count: two rewards earned before it is cleared are worth one.
  rewardHint = true;
}

}  // namespace perigee
