#pragma once

#include "platform/component.h"

namespace perigee {

/// Holds the game's language for as long as the program runs. Each launch starts from the device's.
class LanguageSwitcher : public Component {
 public:
  enum class Language { JPN, ENG, TWA, CHN, KOR, RUS, SPA };

  using Component::Component;

  bool keptAcrossScenes() const override { return true; }
  void registerHandlers() override;
  void start() override { ChangeBySystemLanguage(); }
  void update() override { ChangeLanguage(currentLanguage); }

 private:
  void ChangeLanguage(Language language);
  void ChangeBySystemLanguage();

  Language currentLanguage = Language::JPN;
};

}  // namespace perigee
