#pragma once

#include "ads/lifeline.h"
#include "platform/advert_client.h"
#include "platform/component.h"

namespace perigee {

/// What the components that load and show adverts have in common.
class AdvertComponent : public Component {
 protected:
  AdvertComponent(Engine& engine, AdvertClient& client, std::string unitId);

  AdvertClient& client() const { return client_; }
  const Journal& log() const;
  /// For this unit, with keywords in the device's language.
  AdvertRequest request() const;

  /// Events that each write their line about `subject`. `onScreen` hears whether the advert has opened, or has closed
  /// or failed to open.
  AdvertEvents loggedEvents(const std::string& subject, const Lifeline& lifeline,
                            const std::function<void(bool)>& onScreen) const;

  const std::string adUnitId;

 private:
  AdvertClient& client_;
};

}  // namespace perigee
