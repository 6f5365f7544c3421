/*
 * Keeps an app open advert in store and shows it when the app returns to the foreground. A load
 * answers in onLoaded(), which stores the advert with its expiry time; closing the advert, or
 * failing to open it, loads the next. Loading on start and showing on return both give way to an
 * interstitial or rewarded advert on screen. The client's answers run under the lifeline's lock,
 * which the methods that use the stored advert take too.
 */
#include "ads/admob_app_open.h"

#include <utility>

#include "ads/admob_interstitial.h"
#include "ads/admob_reward.h"
#include "ads/advert_settings.h"
#include "platform/engine.h"

namespace perigee {

AdMobAppOpen::AdMobAppOpen(Engine& engine, AdvertClient& client) : AdvertComponent(engine, client, kAppOpenUnitId) {
  client.subscribe(this, [this](AppState state) { OnAppStateChanged(state); });
}

bool AdMobAppOpen::IsInterstitialActive() {
  // False also when no such component exists.
  return AdMobInterstitial::instance.ask(&AdMobInterstitial::IsInterstitialActive);
}

bool AdMobAppOpen::IsRewardActive() { return AdMobReward::instance.ask(&AdMobReward::IsRewardActive); }

bool AdMobAppOpen::IsAdAvailable() const {
  // Keeps the advert from being replaced between the tests. The lock is recursive, so
  // ShowAppOpenAd() may call this while holding it.
  const auto held = lifeline_.lock();
  return appOpenAd && appOpenAd->canShow() && engine().dateAndTime() < expireTime;
}

void AdMobAppOpen::registerHandlers() {
  on("LoadAppOpenAd", [this] { LoadAppOpenAd(); });
  on("ShowAppOpenAd", [this] { ShowAppOpenAd(); });
  on("DestroyAd", [this] { DestroyAd(); });
  on("LogResponseInfo", [this] { LogResponseInfo(); });
}

void AdMobAppOpen::start() {
  if (!anotherAdvertIsActive()) LoadAppOpenAd();
}

void AdMobAppOpen::LoadAppOpenAd() {
  if (anotherAdvertIsActive()) return log().info("Interstitial or Reward is active. Skipping LoadAppOpenAd.");
  DestroyAd();
  log().info("Loading the app open ad.");
  client().load(AdvertKind::AppOpen, {adUnitId}, lifeline_.guard(std::bind_front(&AdMobAppOpen::onLoaded, this)));
}

void AdMobAppOpen::onLoaded(const std::shared_ptr<Advert>& advert, const Failure& error) {
  // LoadAppOpenAd() has already dropped the previous advert, so after a failure there is none to
  // show.
  if (!advert || error) return log().error("app open ad failed to load an ad with error : " + error.value_or(""));
  log().info("App open ad loaded with response : " + advert->responseInfo());
  appOpenAd = advert;
  // An advert loaded at 09:00 is no longer shown from 13:00 on.
  expireTime = engine().dateAndTime() + TIMEOUT;
  advert->listen(loggedEvents("App open ad", lifeline_, [this](bool onScreen) {
    if (!onScreen) LoadAppOpenAd();
  }));
}

void AdMobAppOpen::DestroyAd() {
  const auto held = lifeline_.lock();
  if (!appOpenAd) return;
  log().info("Destroying app open ad.");
  // The member is emptied before destroy() runs, so anything that looks at it meanwhile finds no
  // advert.
  std::exchange(appOpenAd, nullptr)->destroy();
}

void AdMobAppOpen::ShowAppOpenAd() {
  const auto held = lifeline_.lock();
  if (!IsAdAvailable()) return;
  log().info("Showing app open ad.");
  // No reward callback: this kind pays nothing.
  appOpenAd->show({});
}

void AdMobAppOpen::LogResponseInfo() const {
  const auto held = lifeline_.lock();
  if (appOpenAd) log().info(appOpenAd->responseInfo());
}

void AdMobAppOpen::OnAppStateChanged(AppState state) {
  log().info(std::string("App State changed to : ") + (state == AppState::Foreground ? "Foreground" : "Background"));
  if (state != AppState::Foreground) return;
  if (anotherAdvertIsActive()) return log().info("AppPpen is Not ready");
  log().info("Showing App Open Ad as no other ads are active.");
  ShowAppOpenAd();
}

}  // namespace perigee
