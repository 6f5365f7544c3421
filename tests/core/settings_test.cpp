/*
 * Tests the settings menu: sound, language, links, galleries and the way back to the title, and
 * then the language chosen at launch. Most tests tap through the menu and read the events that the
 * taps caused. Sound and language belong to the running engine and must outlast a change of scene.
 */
#include "core/links.h"
#include "core/scene_names.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using SettingsTest = GameTest;

TEST_F(SettingsTest, SoundSwitchesShowTheMixersStateInEveryScene) {
  resume();
  // A switch is named for the state it shows, so tapping BGM_ON turns the music off. The taps
  // leave the music on and the effects off, which the menu must still show after the scene is
  // loaded anew.
  tapAndWait({"PushButton_UI_Setting", "PushButton_BGM_ON", "PushButton_SE_ON", "PushButton_BGM_OFF"});
  EXPECT_THAT(happened(EventKind::Mixer), ElementsAre("BGMVol=-80", "SEVol=-80", "BGMVol=0"));

  load(kGameScene);
  wait(2s);
  tapAndWait({"PushButton_UI_Setting"});
  EXPECT_TRUE(canTap("PushButton_BGM_ON") && canTap("PushButton_SE_OFF"));
  EXPECT_FALSE(canTap("PushButton_BGM_OFF") || canTap("PushButton_SE_ON"));
}

TEST_F(SettingsTest, GoingToTheTitleSavesAtThePressAndKeepsTheLanguage) {
  resume();
  tapAndWait({"PushButton_MapMove_Left", "PushButton_UI_Setting", "PushButton_LanguageSetting",
              "PushButton_Languag_KORON", "PushButton_Close_LanguageCI"});
  EXPECT_THAT(happened(EventKind::Info), testing::Contains("韓国語選択"));
  EXPECT_TRUE(shown(CI_Setting[15]));

  tap("PushButton_GotoTitle");
  // Read straight after the tap with no wait, so the save cannot be put off until the scene
  // changes. Left of wall 1 is wall 4.
  EXPECT_EQ(saved().MapNo, 4);
  // While the scene is being left, no button takes a tap.
  EXPECT_THAT(buttons(), testing::IsEmpty());
  wait(2s);
  EXPECT_EQ(engine().scene().name(), kTitleScene);
  EXPECT_EQ(engine().localization().current().name, "Korean");
}

TEST_F(SettingsTest, LinksOpenTheirPages) {
  resume();
  tapAndWait({"PushButton_UI_Setting", "PushButton_Twitter", "PushButton_Maldrek", "PushButton_ReviewStar"});
  EXPECT_THAT(happened(EventKind::Link), ElementsAre(kNewsLink, kOtherGamesLink, kReviewLink));
}

TEST_F(SettingsTest, AnExitOpensItsGalleryAndTheLesserOnes) {
  // Only the middle exit is set, so the first gallery opens by rank and not by a flag of its own.
  startWith({.Great_Exit = true});
  tapAndWait({"PushButton_UI_Setting"});
  EXPECT_TRUE(canTap("PushButton_Gallery01Menu") && canTap("PushButton_Gallery02Menu"));
  EXPECT_FALSE(canTap("PushButton_Gallery03Menu"));
}

// A region after the language does not matter, but Chinese needs a script or a region to tell its
// two kinds apart, so plain "zh" falls back to English. "kok" shows that a tag merely beginning
// with "ko" is not Korean.
TEST(LanguageTest, EachLaunchStartsInTheDevicesLanguageOrEnglish) {
  const char* const cases[][3] = {
      {"ja", "Japanese", "日本語"},
      {"en-GB", "English", "英語"},
      {"zh-Hant", "ChineseTraditional", "台湾語"},
      {"zh_TW.UTF-8", "ChineseTraditional", "台湾語"},
      {"zh-Hans-HK", "Chinese", "中国語"},
      {"ko", "Korean", "韓国語"},
      {"ru", "Russian", "ロシア語"},
      {"es-MX", "Spanish", "スペイン語"},
      {"zh", "English", "デフォルト英語"},
      {"de", "English", "デフォルト英語"},
      {"kok", "English", "デフォルト英語"},
  };
  for (const auto& [tag, language, logLine] : cases) {
    Driver driver({.language = tag});
    EXPECT_EQ(driver.engine().localization().current().name, language) << tag;
    // The log line tells English that was asked for from English as the fallback, which the name
    // alone cannot.
    EXPECT_EQ(std::ranges::count(driver.takeEvents(), logLine, &Event::name), 1) << tag;
  }
}

}  // namespace
}  // namespace perigee
