#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the game needs of advert networks and of a consent service.
namespace perigee {

/// The text of an error, if there was one.
using Failure = std::optional<std::string>;

enum class AdvertKind { AppOpen, Interstitial, Rewarded };
enum class BannerPosition { Top, Bottom };
enum class AppState { Background, Foreground };

struct AdvertRequest {
  std::string unitId;
  std::vector<std::string> keywords;
};

struct AdvertEvents {
  std::function<void(std::int64_t value, const std::string& currency)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
  /// To open a full-screen advert, or to load a banner.
  std::function<void(const std::string& error)> failed;
  /// Banners only.
  std::function<void(const std::string& response)> loaded;
};

/// A loaded full-screen advert. It can be shown once.
class Advert {
 public:
  virtual ~Advert() = default;

  virtual void listen(AdvertEvents events) = 0;
  virtual std::string responseInfo() const = 0;
  virtual bool canShow() const = 0;
  /// On the main thread only.
  virtual void show(std::function<void()> rewardEarned) = 0;
  virtual void destroy() = 0;
};

/// A banner of the standard size. On the main thread only.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void listen(AdvertEvents events) = 0;
  virtual void load(const std::vector<std::string>& keywords) = 0;
  virtual void destroy() = 0;
};

/// Load results and advert events arrive on a thread of the client's own until `raiseEventsOnMainThread` is called.
class AdvertClient {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<Advert>, const Failure&)>;

  virtual ~AdvertClient() = default;

  virtual void initialize(std::function<void()> done) = 0;
  virtual void raiseEventsOnMainThread() = 0;

  virtual void load(AdvertKind kind, AdvertRequest request, LoadCallback done) = 0;
  virtual std::unique_ptr<BannerView> createBanner(std::string unitId, BannerPosition position) = 0;

  /// The listener is called on the main thread.
  virtual void subscribe(const void* subscriber, std::function<void(AppState)> listener) = 0;
  virtual void unsubscribe(const void* subscriber) = 0;
};

/// The networks that the advert client passes requests on to, and the second network beside it.
class PartnerNetworks {
 public:
  virtual ~PartnerNetworks() = default;

  // The first mediated network.
  virtual void setHasUserConsent(bool consented) = 0;
  virtual void setDoNotSell(bool forbidden) = 0;
  // The second mediated network.
  virtual void setGdprStatus(bool consented, const std::string& messageVersion) = 0;
  virtual void setCcpaStatus(bool status) = 0;

  virtual void initializeSecondNetwork(const std::string& applicationId, const std::string& sceneObject) = 0;
};

class ConsentClient {
 public:
  using Callback = std::function<void(const Failure&)>;

  virtual ~ConsentClient() = default;

  virtual void updateInformation(bool underAgeOfConsent, Callback done) = 0;
  virtual void loadForm(Callback done) = 0;
  virtual void loadAndShowFormIfRequired(Callback dismissed) = 0;
  virtual bool hasConsent() const = 0;
  virtual bool canRequestAds() const = 0;
};

}  // namespace perigee
