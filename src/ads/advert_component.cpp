/*
 * Supplies what the advert components share: their unit, the client, requests and a set of logging
 * callbacks. The callbacks are wrapped in the caller's lifeline and report changes on screen
 * through `onScreen`.
 */
#include "ads/advert_component.h"

#include "platform/engine.h"

namespace perigee {

// The client is held by reference and must outlive the component.
AdvertComponent::AdvertComponent(Engine& engine, AdvertClient& client, std::string unitId)
    : Component(engine), adUnitId(std::move(unitId)), client_(client) {}

const Journal& AdvertComponent::log() const { return engine().journal(); }

AdvertRequest AdvertComponent::request() const {
  if (engine().systemLanguage() == SystemLanguage::Japanese) return {adUnitId, {"ゲーム", "モバイルゲーム"}};
  return {adUnitId, {"game", "mobile games"}};
}

// The callbacks capture `this`, so the lifeline has to be that of this same object. `loaded` is
// left unset for the caller to fill in.
AdvertEvents AdvertComponent::loggedEvents(const std::string& subject, const Lifeline& lifeline,
                                           const std::function<void(bool)>& onScreen) const {
  // Takes a copy of the subject, since the callbacks outlive this call.
  const auto say = [this, subject](const std::string& what) { log().info(subject + what); };
  return {
      .paid = lifeline.guard([say](std::int64_t value, const std::string& currency) {
        say(" paid " + std::to_string(value) + ' ' + currency + '.');
      }),
      .impression = lifeline.guard([say] { say(" recorded an impression."); }),
      .clicked = lifeline.guard([say] { say(" was clicked."); }),
      .opened = lifeline.guard([say, onScreen] {
        say(" full screen content opened.");
        onScreen(true);
      }),
      .closed = lifeline.guard([say, onScreen] {
        say(" full screen content closed.");
        onScreen(false);
      }),
      .failed = lifeline.guard([this, subject, onScreen](const std::string& error) {
        log().error(subject + " failed to open full screen content with error : " + error);
        // An advert that failed to open counts as closed, so the caller can clear its flag and
        // load another.
        onScreen(false);
      }),
  };
}

}  // namespace perigee
