/*
 * Requests, logs and removes a banner at the top or the bottom of the screen, on start or through
 * named handlers. The position decides both the advert unit and the handlers' names. The client's
 * callbacks just write to the journal, so the banner view is used without the lifeline's lock.
 */
#include "ads/admob_banner.h"

#include <utility>

#include "ads/advert_settings.h"

namespace perigee {

AdMobBanner::AdMobBanner(Engine& engine, AdvertClient& client, BannerPosition position)
    : AdvertComponent(engine, client, position == BannerPosition::Top ? kTopBannerUnitId : kBottomBannerUnitId),
      position_(position) {}

void AdMobBanner::registerHandlers() {
  const std::string name = position_ == BannerPosition::Top ? "Banner1" : "Banner2";
  // These two change the flag alone; a banner already on screen stays as it is.
  on("PushButton_" + name + "ON", [this] { switchedOn() = false; });
  on("PushButton_" + name + "OFF", [this] { switchedOn() = true; });
  on(name + "Start", [this] { RequestBanner(); });
  on(name + "Destroy", [this] { destroyBanner(); });
}

void AdMobBanner::start() {
  if (switchedOn()) RequestBanner();
}

void AdMobBanner::RequestBanner() {
  destroyBanner();
  bannerView = client().createBanner(adUnitId, position_);
  // Listening comes before loading, so that a quick answer is not missed.
  ListenToAdEvents();
  bannerView->load(request().keywords);
}

void AdMobBanner::ListenToAdEvents() {
  // A banner has no full-screen state to track, hence the empty callback.
  AdvertEvents events = loggedEvents("Banner view", lifeline_, [](bool /*onScreen*/) {});
  events.loaded = lifeline_.guard(
      [this](const std::string& response) { log().info("Banner view loaded an ad with response : " + response); });
  events.failed = lifeline_.guard(
      [this](const std::string& error) { log().error("Banner view failed to load an ad with error : " + error); });
  bannerView->listen(std::move(events));
}

void AdMobBanner::destroyBanner() {
  if (bannerView) std::exchange(bannerView, nullptr)->destroy();
}

}  // namespace perigee
