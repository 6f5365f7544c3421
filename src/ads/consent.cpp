/*
 * Passes the player's privacy choices to the advert networks. AdmobStartUp hands over the consent
 * known at launch and then starts the clients; GDPR refreshes the consent information, shows the
 * form if required and passes the new answer on.
 */
#include "ads/consent.h"

#include "ads/advert_settings.h"

namespace perigee {
namespace {

constexpr const char* kConsentMessageVersion = "v1.0.0";

void passAnswerOn(const AdvertServices& services) {
  const auto& [adverts, partners, consent] = services;
  partners.setHasUserConsent(consent.hasConsent());
  partners.setGdprStatus(consent.hasConsent(), kConsentMessageVersion);
  if (consent.canRequestAds()) adverts.raiseEventsOnMainThread();
}

}  // namespace

void AdmobStartUp::start() {
  const auto& [adverts, partners, consent] = services_;
  // The settings go in before either client is initialised, so that both start with them in place.
  partners.setHasUserConsent(consent.hasConsent());
  partners.setDoNotSell(true);
  partners.setGdprStatus(consent.hasConsent(), kConsentMessageVersion);
  partners.setCcpaStatus(true);
  partners.initializeSecondNetwork(kSecondNetworkApplicationId, lineAdsObject);
  adverts.initialize([] {});
}

void GDPR::registerHandlers() {
  on("LoadAndShowConsentForm", [this] { services_.consent.loadForm([](const Failure& /*error*/) {}); });
}

void GDPR::start() {
  // The callbacks hold the services and not this component, which may be gone before they come.
  services_.consent.updateInformation(/*underAgeOfConsent=*/false, [services = services_](const Failure& notUpdated) {
    // After a failure the networks keep what they were given at launch.
    if (notUpdated) return;
    services.consent.loadAndShowFormIfRequired([services](const Failure& notAnswered) {
      if (!notAnswered) passAnswerOn(services);
    });
  });
}

}  // namespace perigee
