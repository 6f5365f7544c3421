/*
 * Plays the part of an advert client with objects of the overlay scene. Requests do not call back
 * directly: post puts their events in an outbox, and deliver, run by update, empties it on the
 * worker thread or, after raiseEventsOnMainThread, on its own. A shown card lives in showing_ from
 * openCard to closeCard, and countDown takes the reward out of it when the time is up. Banners
 * change the scene at once and only their events wait.
 */
#include "platform/offline_adverts.h"

#include <utility>

#include "platform/engine.h"

namespace perigee {
namespace {

constexpr Element kCard{"AdvertCard"};
constexpr Element kCountdown{"AdvertCountdown"};
constexpr Element kSecondsLeft{"AdvertSecondsLeft"};
constexpr Element kRewardMark{"AdvertRewardEarned"};
constexpr Element kTopBanner{"TopBanner"};
constexpr Element kBottomBanner{"BottomBanner"};

constexpr auto kTimeToEarn = 3s;
constexpr float kBannerHeight = 150;
constexpr const char* kOutOfStock = "no advert in stock";

std::string describe(const AdvertRequest& request) {
  std::string response = "offline " + request.unitId;
  for (const std::string& keyword : request.keywords) response += ", " + keyword;
  return response;
}

void recordImpression(const AdvertEvents& events) {
  events.impression();
  events.paid(0, "USD");
}

}  // namespace

// One advert, good for one call of show. It refers to its client, which must outlive it.
class OfflineAdverts::Card : public Advert {
 public:
  Card(OfflineAdverts& client, AdvertKind kind, std::string response)
      : client_(client), kind_(kind), response_(std::move(response)) {}

  // show copies these, so listening anew does not change a card that is already open.
  void listen(AdvertEvents events) override { events_ = std::move(events); }
  std::string responseInfo() const override { return response_; }
  bool canShow() const override { return !spent_; }
  void destroy() override { spent_ = true; }

  void show(std::function<void()> rewardEarned) override {
    // The exchange comes first so that it runs in either case: an advert refused because another
    // is on screen is spent as well.
    if (std::exchange(spent_, true) || client_.showing_) {
      // The handler is copied into the event, because the advert may be gone before the delivery.
      client_.post([failed = events_.failed] { failed("another advert is being shown, or this one has been"); });
    } else {
      client_.openCard(kind_, events_, std::move(rewardEarned));
    }
  }

 private:
  OfflineAdverts& client_;
  AdvertKind kind_;
  std::string response_;
  AdvertEvents events_;
  bool spent_ = false;
};

// A handle on one of the two banner objects. Handles with the same position share that object, so
// destroying one hides it for the other too.
class OfflineAdverts::Banner : public BannerView {
 public:
  Banner(OfflineAdverts& client, std::string unitId, BannerPosition position)
      : client_(client), unitId_(std::move(unitId)), position_(position) {}

  void listen(AdvertEvents events) override { events_ = std::move(events); }
  void destroy() override { client_.setBannerShown(position_, false); }

  void load(const std::vector<std::string>& keywords) override {
    // A failed load leaves the banner as it was, shown or hidden.
    if (!client_.inStock_) return client_.post([failed = events_.failed] { failed(kOutOfStock); });
    client_.setBannerShown(position_, true);
    // Copies everything it needs, since neither the banner nor the keywords need last until the
    // delivery.
    client_.post([events = events_, response = describe({unitId_, keywords})] {
      events.loaded(response);
      recordImpression(events);
    });
  }

 private:
  OfflineAdverts& client_;
  std::string unitId_;
  BannerPosition position_;
  AdvertEvents events_;
};

OfflineAdverts::OfflineAdverts(Engine& engine) : Component(engine) {
  engine.overlay().addHandler("CloseAdvert", [this] { closeCard(); });
  engine.overlay().addHandler("AdvertCountdown", [this] { countDown(); });
}

Scene& OfflineAdverts::scene() const { return engine().overlay(); }

void OfflineAdverts::raiseEventsOnMainThread() {
  // Events already on their way must not be overtaken.
  thread_.waitUntilIdle();
  // From now on deliver runs the events itself. The flag has no lock, so it belongs to the thread
  // that delivers.
  onMainThread_ = true;
}

void OfflineAdverts::load(AdvertKind kind, AdvertRequest request, LoadCallback done) {
  // Stock is checked when the load is asked for, not when the answer is delivered.
  if (!inStock_) return post([done = std::move(done)] { done(nullptr, kOutOfStock); });
  post([done = std::move(done), card = std::make_shared<Card>(*this, kind, describe(request))] { done(card, {}); });
}

std::unique_ptr<BannerView> OfflineAdverts::createBanner(std::string unitId, BannerPosition position) {
  return std::make_unique<Banner>(*this, std::move(unitId), position);
}

void OfflineAdverts::subscribe(const void* subscriber, std::function<void(AppState)> listener) {
  // One listener for each subscriber: subscribing again replaces the earlier one.
  subscribers_[subscriber] = std::move(listener);
}

void OfflineAdverts::announce(AppState state) {
  for (const auto& [subscriber, listener] : subscribers_) listener(state);
}

void OfflineAdverts::post(std::function<void()> event) {
  const std::scoped_lock lock(outboxMutex_);
  outbox_.push_back(std::move(event));
}

void OfflineAdverts::deliver() {
  std::unique_lock lock(outboxMutex_);
  // The whole batch is taken and the lock released before anything runs, because an event may post
  // again and would otherwise block on the same mutex. What it posts waits for the next delivery.
  const auto events = std::exchange(outbox_, {});
  lock.unlock();
  for (const auto& event : events) {
    if (onMainThread_) {
      event();
    } else {
      thread_.post(event);
    }
  }
  // In an exactly repeating run, the worker must finish before the engine goes on, or its timing
  // would show in the results.
  if (!events.empty() && engine().repeatsExactly()) thread_.waitUntilIdle();
}

void OfflineAdverts::openCard(AdvertKind kind, AdvertEvents events, std::function<void()> rewardEarned) {
  // Takes a copy, because the events themselves are moved into showing_ below.
  post([events] {
    events.opened();
    recordImpression(events);
  });
  // Only a rewarded card keeps its reward callback. countDown reads an empty one as nothing left
  // to earn.
  showing_ = {std::move(events), kind == AdvertKind::Rewarded ? std::move(rewardEarned) : nullptr, engine().now()};
  show(kCard);
  hide(kRewardMark);
  setShown(kCountdown, kind == AdvertKind::Rewarded);
  setNumber(kSecondsLeft, kTimeToEarn.count());
  if (kind != AdvertKind::Rewarded) return;
  // Ticks come 1, 2 and 3 seconds after opening; the full 3 is already on display.
  for (auto passed = 1s; passed <= kTimeToEarn; ++passed) after(passed, "AdvertCountdown");
}

void OfflineAdverts::countDown() {
  // This tick may be left over from a card that was closed early, so only the clock is believed.
  if (!showing_ || !showing_->rewardEarned) return;
  // Rounded up, so that 0 appears only when the time is really over: 1.2 seconds after opening,
  // 1.8 are left and 2 is shown.
  const auto left = std::chrono::ceil<std::chrono::seconds>(showing_->since + kTimeToEarn - engine().now());
  if (left > 0s) return setNumber(kSecondsLeft, static_cast<int>(left.count()));
  hide(kCountdown);
  show(kRewardMark);
  // Emptying the callback as it is posted gives the reward once, as later ticks stop at the check
  // above. Delivering here saves waiting for the next update.
  post(std::exchange(showing_->rewardEarned, nullptr));
  deliver();
}

void OfflineAdverts::closeCard() {
  if (!showing_) return;
  hide(kCard);
  // Clearing showing_ lets another card open. A reward not yet earned is dropped with it, so
  // closing early earns nothing.
  post(std::exchange(showing_, std::nullopt)->events.closed);
  deliver();
}

void OfflineAdverts::setBannerShown(BannerPosition position, bool shown) {
  setShown(position == BannerPosition::Top ? kTopBanner : kBottomBanner, shown);
  // Both heights are read back from the scene after the change, so that hiding one banner keeps
  // the other's margin. With only the top one shown, the margins are 150 and 0.
  const auto heightOf = [this](Element banner) { return scene().object(banner).shown ? kBannerHeight : 0; };
  engine().setMargins(heightOf(kTopBanner), heightOf(kBottomBanner));
}

}  // namespace perigee
