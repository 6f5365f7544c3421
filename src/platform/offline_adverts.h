#pragma once

#include <atomic>
#include <map>

#include "platform/advert_client.h"
#include "platform/component.h"
#include "platform/worker_thread.h"

namespace perigee {

/// An advert client without a network. Its adverts are a card and two banners in the engine's overlay.
class OfflineAdverts : public Component, public AdvertClient {
 public:
  explicit OfflineAdverts(Engine& engine);

  /// While it has no stock, every load fails.
  void setInStock(bool inStock) { inStock_ = inStock; }

  void initialize(std::function<void()> done) override { post(std::move(done)); }
  void raiseEventsOnMainThread() override;
  void load(AdvertKind kind, AdvertRequest request, LoadCallback done) override;
  std::unique_ptr<BannerView> createBanner(std::string unitId, BannerPosition position) override;
  void subscribe(const void* subscriber, std::function<void(AppState)> listener) override;
  void unsubscribe(const void* subscriber) override { subscribers_.erase(subscriber); }

  Scene& scene() const override;
  bool keptAcrossScenes() const override { return true; }
  void update() override { deliver(); }
  void enterBackground() override { announce(AppState::Background); }
  void enterForeground() override { announce(AppState::Foreground); }

 private:
  class Card;
  class Banner;

  struct Showing {
    AdvertEvents events;
    std::function<void()> rewardEarned;
    Milliseconds since;
  };

  /// Queues an event, from any thread, for the next delivery.
  void post(std::function<void()> event);
  void deliver();
  void announce(AppState state);

  void openCard(AdvertKind kind, AdvertEvents events, std::function<void()> rewardEarned);
  void countDown();
  void closeCard();
  void setBannerShown(BannerPosition position, bool shown);

  std::atomic<bool> inStock_ = true;
  bool onMainThread_ = false;
  std::optional<Showing> showing_;
  std::map<const void*, std::function<void(AppState)>> subscribers_;
  std::mutex outboxMutex_;
  std::vector<std::function<void()>> outbox_;
  WorkerThread thread_;
};

}  // namespace perigee
