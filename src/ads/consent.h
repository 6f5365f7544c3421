#pragma once

#include "platform/advert_client.h"
#include "platform/component.h"

namespace perigee {

struct AdvertServices {
  AdvertClient& adverts;
  PartnerNetworks& partners;
  ConsentClient& consent;
};

/// Hands the privacy settings to the networks and starts their clients.
class AdmobStartUp : public Component {
 public:
  AdmobStartUp(Engine& engine, AdvertServices services, std::string secondNetworksObject)
      : Component(engine), services_(services), lineAdsObject(std::move(secondNetworksObject)) {}

  void start() override;

 private:
  AdvertServices services_;
  std::string lineAdsObject;
};

/// Has the consent form shown if it is required. Its failures are silent: adverts load and show regardless.
class GDPR : public Component {
 public:
  GDPR(Engine& engine, AdvertServices services) : Component(engine), services_(services) {}

  void registerHandlers() override;
  void start() override;

 private:
  AdvertServices services_;
};

/// Holds the place of the tracking prompt, which none of our platforms has.
class IDFA : public Component {
 public:
  using Component::Component;
};

}  // namespace perigee
