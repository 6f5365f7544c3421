/*
 * Runs the settings panel: gallery badges, return to the title, restart, language marks and links.
 * `registerSettings` binds the handlers by name, and a press then plays a sound or tween and shows
 * or hides elements of `CI_Setting`. Returning and restarting share one pattern: the title fade
 * goes up at once and a second handler loads the title scene two seconds later. Tables hold the
 * language and link buttons, so a new button of either kind is a new row.
 */
#include "core/settings.h"

#include "core/flag_families.h"
#include "core/links.h"
#include "core/scene_names.h"
#include "platform/auto_save.h"
#include "platform/engine.h"

namespace perigee {
namespace {

constexpr Element kPanel = CI_Setting[0];
constexpr Element kRestartQuestion = CI_Setting[1];
constexpr Element kLanguagePage = CI_Setting[2];

struct TwoLooks {
  Element off;
  Element on;
};

/// Good, great, perfect.
constexpr TwoLooks kGalleryBadges[] = {
    {CI_Setting[3], CI_Setting[4]}, {CI_Setting[5], CI_Setting[6]}, {CI_Setting[7], CI_Setting[8]}};

struct LanguageButton {
  std::string_view handler;
  std::optional<TwoLooks> mark;
};

constexpr LanguageButton kLanguageButtons[] = {
    {"PushButton_Languag_JPNON", TwoLooks{CI_Setting[10], CI_Setting[11]}},
    {"PushButton_Languag_ENGON", TwoLooks{CI_Setting[12], CI_Setting[13]}},
    {"PushButton_Languag_KORON", TwoLooks{CI_Setting[14], CI_Setting[15]}},
    {"PushButton_Languag_TWAON", TwoLooks{CI_Setting[16], CI_Setting[17]}},
    {"PushButton_Languag_CHNON", TwoLooks{CI_Setting[18], CI_Setting[19]}},
    {"PushButton_Languag_RUSON", std::nullopt},
    {"PushButton_Languag_SPAON", std::nullopt},
};

struct LinkButton {
  std::string_view handler;
  std::string_view tween;
  std::string_view address;
};

constexpr LinkButton kLinkButtons[] = {
    {"PushButton_Twitter", "TwitterIcon_Tap01", kNewsLink},
    {"PushButton_Maldrek", "GamesIcon_Tap01", kOtherGamesLink},
    {"PushButton_ReviewStar", "ReviewIcon_Tap01", kReviewLink},
};

// Shows exactly one of the two looks, so no caller has to clear the old one.
void setLook(GameManager& game, const TwoLooks& looks, bool on) {
  game.setShown(looks.off, !on);
  game.setShown(looks.on, on);
}

void PushButton_UI_Setting(GameManager& game) {
  game.play(UiSound::Open);
  game.show(kPanel);
  // Grades count from 1 and the array from 0. A best exit of 2 lights the first two badges and
  // leaves the third off; 0 leaves all three off.
  for (int grade = 1; grade <= std::ssize(kGalleryBadges); ++grade) {
    setLook(game, kGalleryBadges[grade - 1], grade <= bestExit(game.state));
  }
}

void LoadTitle01(GameManager& game) { game.engine().loadScene(kTitleScene); }

void PushButton_GotoTitle(GameManager& game) {
  game.play(UiSound::Tap);
  game.restartTween("goTitleIcon_Tap01");
  game.hide(kPanel);
  game.after(2s, LoadTitle01);
  game.show(kTitleFade);
  MakeSavePoint(game);
}

void PushButton_Restart(GameManager& game) {
  game.play(UiSound::Open);
  game.restartTween("reStartIcon_Tap01");
  game.show(kRestartQuestion);
}

void Restert01(GameManager& game) {
  game.engine().loadScene(kTitleScene);
  game.autoSave().deleteSaveFile();
}

void PushButton_RestartCheck_Yes(GameManager& game) {
  game.play(UiSound::Tap);
  game.hide(kPanel, kRestartQuestion);
  game.show(kTitleFade);
  game.after(2s, Restert01);
  // The file is deleted at once and again in `Restert01`, so a save written during the two-second
  // fade is removed too.
  game.autoSave().deleteSaveFile();
}

void PushButton_RestartCheck_No(GameManager& game) {
  game.play(UiSound::Close);
  // Only the question closes; the panel beneath it stays open.
  game.hide(kRestartQuestion);
}

void PushButton_LanguageSetting(GameManager& game) {
  game.show(kLanguagePage);
  game.play(UiSound::Comment);
}

void markLanguage(GameManager& game, const LanguageButton& chosen) {
  for (const LanguageButton& button : kLanguageButtons) {
    // Compares addresses, so `chosen` must be a row of `kLanguageButtons` itself; a copy would
    // match nothing. Choosing a row without a mark turns every mark off.
    if (button.mark) setLook(game, *button.mark, &button == &chosen);
  }
}

void followLink(GameManager& game, const LinkButton& link) {
  game.restartTween(link.tween);
  game.play(UiSound::Tap);
  game.engine().openLink(link.address);
}

}  // namespace

void registerSettings(GameManager& game) {
  game.on({HANDLER(PushButton_UI_Setting), HANDLER(PushButton_GotoTitle), HANDLER(LoadTitle01),
           HANDLER(PushButton_Restart), HANDLER(PushButton_RestartCheck_Yes), HANDLER(PushButton_RestartCheck_No),
           HANDLER(Restert01), HANDLER(PushButton_LanguageSetting)});
  for (const LanguageButton& button : kLanguageButtons) {
    // The handler runs after this function has returned. It may still refer to its row because the
    // table has static storage; the links below rely on the same.
    game.on(button.handler, [&game, &button] { markLanguage(game, button); });
  }
  for (const LinkButton& link : kLinkButtons) game.on(link.handler, [&game, &link] { followLink(game, link); });
}

}  // namespace perigee
