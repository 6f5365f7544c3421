#pragma once

#include <atomic>

#include "ads/advert_component.h"

namespace perigee {

/// The rewarded advert, with which the player pays for hints, answers and the alien's gift.
class AdMobReward : public AdvertComponent {
 public:
  AdMobReward(Engine& engine, AdvertClient& client);
  ~AdMobReward() override { instance.clear(this); }

  static inline Instance<AdMobReward> instance;

  /// An earned reward waits to be paid.
  std::atomic<bool> rewardHint = false;

  bool IsRewardActive() const { return active_; }
  void LoadRewardedAd();
  void ShowAdMobReward();

  void registerHandlers() override;
  void start() override;

 private:
  void OnRewardedAdLoaded(const std::shared_ptr<Advert>& advert, const Failure& error);
  void RegisterEventHandlers(Advert& advert);
  void GetReward();

  std::atomic<bool> active_ = false;
  std::shared_ptr<Advert> rewardedAd;
  Lifeline lifeline_;
};

}  // namespace perigee
