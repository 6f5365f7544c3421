/*
 * Loads an interstitial on start, shows it on request and fetches the next once it has closed or
 * failed to open. Whether one is on screen is kept in an atomic flag, which the app open advert
 * asks for through `instance`.
 */
#include "ads/admob_interstitial.h"

#include <utility>

#include "ads/advert_settings.h"

namespace perigee {

AdMobInterstitial::AdMobInterstitial(Engine& engine, AdvertClient& client)
    : AdvertComponent(engine, client, kInterstitialUnitId) {
  instance.set(this);
}

void AdMobInterstitial::registerHandlers() {
  // Leaves a second's pause, then calls the handler below by its name.
  on("ShowAdMobInterstitial_END", [this] { after(1s, "ShowAdMobInterstitial"); });
  on("ShowAdMobInterstitial", [this] { ShowAdMobInterstitial(); });
}

void AdMobInterstitial::LoadInterstitialAd() {
  // Reached from start() and also from the client's closing callback, so the stored advert needs
  // the lock.
  const auto held = lifeline_.lock();
  if (interstitialAd) std::exchange(interstitialAd, nullptr)->destroy();
  log().info("Loading the interstitial ad.");
  client().load(AdvertKind::Interstitial, request(),
                lifeline_.guard(std::bind_front(&AdMobInterstitial::onLoaded, this)));
}

void AdMobInterstitial::onLoaded(const std::shared_ptr<Advert>& advert, const Failure& error) {
  if (!advert || error) return log().error("interstitial ad failed to load an ad with error : " + error.value_or(""));
  log().info("Interstitial ad loaded with response : " + advert->responseInfo());
  interstitialAd = advert;
  RegisterEventHandlers(*advert);
}

void AdMobInterstitial::RegisterEventHandlers(Advert& advert) {
  advert.listen(loggedEvents("Interstitial ad", lifeline_, [this](bool onScreen) {
    // True from the opened event until the closed or failed one.
    active_ = onScreen;
    if (!onScreen) LoadInterstitialAd();
  }));
}

void AdMobInterstitial::ShowAdMobInterstitial() {
  // The flag stops the showing and not the loading.
  if (!AdMobInterstitialON) return;
  const auto held = lifeline_.lock();
  if (!interstitialAd || !interstitialAd->canShow()) return log().error("Interstitial ad is not ready yet.");
  log().info("Showing interstitial ad.");
  interstitialAd->show({});
}

}  // namespace perigee
