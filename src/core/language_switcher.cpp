/*
 * Switches the game's language, either by a button for each choice or from the device's setting.
 * Both ways look up a row of one table and end in `ChangeLanguage`, which records the choice and
 * passes its name to the localization.
 */
#include "core/language_switcher.h"

#include "platform/engine.h"

namespace perigee {
namespace {

using enum LanguageSwitcher::Language;

struct Choice {
  LanguageSwitcher::Language language;
  std::string_view button;
  /// As the localization knows it.
  std::string_view name;
  SystemLanguage device;
  std::string_view logLine;
};

/// In the order of `Language`.
constexpr Choice languageStrDict[] = {
    {JPN, "PushButton_ChangeLanguag_JPN", "Japanese", SystemLanguage::Japanese, "日本語"},
    {ENG, "PushButton_ChangeLanguag_ENG", "English", SystemLanguage::English, "英語"},
    {TWA, "PushButton_ChangeLanguag_TWA", "ChineseTraditional", SystemLanguage::ChineseTraditional, "台湾語"},
    {CHN, "PushButton_ChangeLanguag_CHN", "Chinese", SystemLanguage::ChineseSimplified, "中国語"},
    {KOR, "PushButton_ChangeLanguag_KOR", "Korean", SystemLanguage::Korean, "韓国語"},
    {RUS, "PushButton_ChangeLanguag_RUS", "Russian", SystemLanguage::Russian, "ロシア語"},
    {SPA, "PushButton_ChangeLanguag_SPA", "Spanish", SystemLanguage::Spanish, "スペイン語"},
};

}  // namespace

void LanguageSwitcher::registerHandlers() {
  on("ChangeBySystemLanguage", [this] { ChangeBySystemLanguage(); });
  for (const Choice& choice : languageStrDict) {
    // Capturing the row by reference is sound because the table has static storage and outlives
    // the handlers.
    on(choice.button, [this, &choice] {
      ChangeLanguage(choice.language);
      engine().journal().info(std::string(choice.logLine) + "選択");
    });
  }
}

// Uses the enum value as the table index, so a new language needs its row at the matching
// position. If the localization lacks the name, `currentLanguage` still changes but the
// localization keeps its present language.
void LanguageSwitcher::ChangeLanguage(Language language) {
  currentLanguage = language;
  const std::string_view name = languageStrDict[static_cast<std::size_t>(language)].name;
  Localization& localization = engine().localization();
  if (localization.hasLanguage(name)) localization.setLanguage(name);
}

void LanguageSwitcher::ChangeBySystemLanguage() {
  const auto* choice = std::ranges::find(languageStrDict, engine().systemLanguage(), &Choice::device);
  // A device language outside the table leaves `choice` at the end, which must not be
  // dereferenced; English is used instead.
  const bool offered = choice != std::end(languageStrDict);
  ChangeLanguage(offered ? choice->language : ENG);
  engine().journal().info(offered ? choice->logLine : "デフォルト英語");
}

}  // namespace perigee
