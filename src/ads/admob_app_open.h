/*
 * Declares the component that shows an advert on return to the app, with its four-hour shelf life.
 */
#pragma once

#include "ads/advert_component.h"

namespace perigee {

/// The advert that greets a return from the background, unless another advert is on screen.
class AdMobAppOpen : public AdvertComponent {
 public:
  AdMobAppOpen(Engine& engine, AdvertClient& client);
  // The subscription holds a bare `this` outside the lifeline, so it has to end before the members
  // go.
  ~AdMobAppOpen() override { client().unsubscribe(this); }

  static bool IsInterstitialActive();
  static bool IsRewardActive();
  bool IsAdAvailable() const;

  void LoadAppOpenAd();
  void ShowAppOpenAd();
  void DestroyAd();
  void LogResponseInfo() const;

  void registerHandlers() override;
  void start() override;

 private:
  static constexpr std::chrono::hours TIMEOUT{4};

  static bool anotherAdvertIsActive() { return IsInterstitialActive() || IsRewardActive(); }
  void onLoaded(const std::shared_ptr<Advert>& advert, const Failure& error);
  void OnAppStateChanged(AppState state);

  std::chrono::system_clock::time_point expireTime;
  std::shared_ptr<Advert> appOpenAd;
  // Its destructor waits for a running callback, so the advert and its expiry time outlive that
  // callback.
  Lifeline lifeline_;
};

}  // namespace perigee
