#pragma once

#include <atomic>

#include "ads/advert_component.h"

namespace perigee {

/// The advert that follows an ending.
class AdMobInterstitial : public AdvertComponent {
 public:
  AdMobInterstitial(Engine& engine, AdvertClient& client);
  ~AdMobInterstitial() override { instance.clear(this); }

  static inline Instance<AdMobInterstitial> instance;

  /// It may be shown. It is loaded either way.
  bool AdMobInterstitialON = true;

  bool IsInterstitialActive() const { return active_; }

  void registerHandlers() override;
  void start() override { LoadInterstitialAd(); }

 private:
  void LoadInterstitialAd();
  void onLoaded(const std::shared_ptr<Advert>& advert, const Failure& error);
  void RegisterEventHandlers(Advert& advert);
  void ShowAdMobInterstitial();

  std::atomic<bool> active_ = false;
  std::shared_ptr<Advert> interstitialAd;
  Lifeline lifeline_;
};

}  // namespace perigee
