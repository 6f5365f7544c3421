#pragma once

#include <filesystem>

#include "platform/advert_client.h"
#include "platform/component.h"

namespace perigee {

/// Asks for consent once, with a form in the engine's overlay, and keeps the answer in a file beside the save file.
class OfflineConsent : public Component, public ConsentClient {
 public:
  explicit OfflineConsent(Engine& engine);

  void updateInformation(bool underAgeOfConsent, Callback done) override;
  void loadForm(Callback done) override { done({}); }
  void loadAndShowFormIfRequired(Callback dismissed) override;
  bool hasConsent() const override { return answer_.value_or(false); }
  bool canRequestAds() const override { return hasConsent(); }

  Scene& scene() const override;
  bool keptAcrossScenes() const override { return true; }
  /// A form that is still open goes with the scene that asked for it.
  void leaveScene() override { dismiss("the form was not answered"); }

 private:
  void record(bool consented);
  void dismiss(const Failure& failure);

  std::filesystem::path file_;
  std::optional<bool> answer_;
  Callback dismissed_;
};

/// With no network to pass them to, the privacy settings are only noted.
class OfflinePartners : public Component, public PartnerNetworks {
 public:
  using Component::Component;

  /// Each call so far, such as "do-not-sell true".
  const std::vector<std::string>& notes() const { return notes_; }

  void setHasUserConsent(bool consented) override { note("has-user-consent", consented); }
  void setDoNotSell(bool forbidden) override { note("do-not-sell", forbidden); }
  void setGdprStatus(bool consented, const std::string& version) override { note("GDPR " + version, consented); }
  void setCcpaStatus(bool status) override { note("CCPA", status); }
  void initializeSecondNetwork(const std::string& applicationId, const std::string& sceneObject) override {
    notes_.push_back("start " + applicationId + " on " + sceneObject);
  }

  bool keptAcrossScenes() const override { return true; }

 private:
  void note(const std::string& setting, bool value) { notes_.push_back(setting + (value ? " true" : " false")); }

  std::vector<std::string> notes_;
};

}  // namespace perigee
