#pragma once

#include "ads/advert_component.h"

namespace perigee {

/// A banner along one edge of the screen. Its handlers carry its number: `Banner1Start`, `Banner2Start`.
class AdMobBanner : public AdvertComponent {
 public:
  void registerHandlers() override;

 protected:
  AdMobBanner(Engine& engine, AdvertClient& client, BannerPosition position);

  /// The flag that has it requested when it starts.
  virtual bool& switchedOn() = 0;

 private:
  void start() override;
  void RequestBanner();
  void ListenToAdEvents();
  void destroyBanner();

  BannerPosition position_;
  std::unique_ptr<BannerView> bannerView;
  Lifeline lifeline_;
};

class AdMobBanner1 : public AdMobBanner {
 public:
  AdMobBanner1(Engine& engine, AdvertClient& client) : AdMobBanner(engine, client, BannerPosition::Top) {}

  bool AdMobBanner1ON = false;

 private:
  bool& switchedOn() override { return AdMobBanner1ON; }
};

class AdMobBanner2 : public AdMobBanner {
 public:
  AdMobBanner2(Engine& engine, AdvertClient& client) : AdMobBanner(engine, client, BannerPosition::Bottom) {}

  bool AdMobBanner2ON = false;

 private:
  bool& switchedOn() override { return AdMobBanner2ON; }
};

}  // namespace perigee
