/*
 * Checks when the rewarded, app open, interstitial and banner adverts open, what they log and what
 * they leave within reach of a tap. The fixture's tests move time on with wait and then compare
 * the events, while canTap on "CloseAdvert" tells whether an advert is up. Two tests do without
 * the fixture: one builds a driver for each language, and the other runs an engine directly, with
 * events arriving on a second thread.
 */
#include <thread>

#include "ads/admob_interstitial.h"
#include "ads/admob_reward.h"
#include "app/composition.h"
#include "core/scene_names.h"
#include "platform/offline_adverts.h"
#include "platform/sdl/desktop.h"
#include "support/game_test.h"

namespace perigee {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AdvertTest : public GameTest {
 protected:
  void leaveAndReturn(Milliseconds away) {
    engine().setInBackground(true);
    wait(away);
    engine().setInBackground(false);
    wait(100ms);
  }

  // Ends with the ending's buttons ready to tap and the events dropped, so that a test sees only
  // what its own taps cause. The third ending has an end button with a name of its own.
  void watchEnding(std::string_view scene) {
    load(scene);
    wait(3s);
    tapAndWait({scene == kEndingScenes[2] ? "PushButton_End3Demo_End" : "PushButton_End1Demo_End"}, 21s);
    takeEvents();
  }
};

TEST_F(AdvertTest, RewardIsEarnedAfterThreeSecondsWhateverTheConsent) {
  for (const char* answer : {"ConsentRefuse", "ConsentAccept"}) {
    // Without the stored answer the relaunched game asks for consent again, so each pass can give
    // its own.
    std::filesystem::remove(saveFile().replace_filename("Consent.txt"));
    relaunch();
    tap(answer);
    resume();
    call("ShowAdMobReward");
    wait(3s);
    tapAndWait({"CloseAdvert"});
    const std::vector<Event> events = takeEvents();
    std::vector<std::string> lines;
    for (const Event& event : events) {
      if (event.kind == EventKind::Info) lines.push_back(event.name);
    }
    EXPECT_THAT(lines, ElementsAre("Showing rewarded ad.", "Rewarded ad full screen content opened.",
                                   "Rewarded ad recorded an impression.", "Rewarded ad paid 0 USD.", "GetReward",
                                   "Rewarded ad full screen content closed.", "Reward ad loaded"));
    EXPECT_EQ(std::ranges::count(events, "CI_HintOpen01", &Event::name), 1);
  }
}

TEST_F(AdvertTest, TwoAdvertsClosedEarlyDoNotAddUpToAReward) {
  resume();
  for (int round = 0; round < 2; ++round) {
    call("ShowAdMobReward");
    // Each showing stops 100 ms short of the three seconds, but together they make 5.8, which
    // would earn the reward if watching time were carried over.
    wait(2900ms);
    tapAndWait({"CloseAdvert"}, 50ms);
  }
  wait(5s);
  EXPECT_THAT(happened(EventKind::Step), Not(Contains("CI_HintOpen01")));
}

TEST_F(AdvertTest, FailedLoadsAreLoggedAndLeaveNothingToShow) {
  wait(1s);
  takeEvents();
  // Stock runs out only after the earlier events are dropped, so the three errors come from the
  // new scene and the banner started in it.
  engine().find<OfflineAdverts>()->setInStock(false);
  load(kGameScene);
  call("Banner2Start");
  wait(3s);
  EXPECT_THAT(happened(EventKind::Error),
              ElementsAre("app open ad failed to load an ad with error : no advert in stock",
                          "Failed to load reward ad : no advert in stock",
                          "Banner view failed to load an ad with error : no advert in stock"));
  call("ShowAdMobReward");
  EXPECT_THAT(happened(EventKind::Info), ElementsAre("Rewarded ad not loaded"));
  EXPECT_FALSE(canTap("CloseAdvert"));
}

TEST_F(AdvertTest, AppOpenAdvertGreetsAReturnWithinFourHours) {
  resume();
  leaveAndReturn(239min);
  tapAndWait({"CloseAdvert"});
  EXPECT_THAT(happened(EventKind::Info), Contains("Destroying app open ad."));
  // 239 minutes away is still within the limit, and 240 is not. The last line is logged even
  // though no advert opens, so it takes the missing close button to show that none did.
  leaveAndReturn(240min);
  EXPECT_THAT(happened(EventKind::Info),
              ElementsAre("App State changed to : Background", "App State changed to : Foreground",
                          "Showing App Open Ad as no other ads are active."));
  EXPECT_FALSE(canTap("CloseAdvert"));
}

TEST_F(AdvertTest, NoAdvertOpensOverAnother) {
  resume();
  call("ShowAdMobReward");
  leaveAndReturn(1min);
  EXPECT_THAT(happened(EventKind::Info), Contains("AppPpen is Not ready"));
  tapAndWait({"CloseAdvert"});

  // Now the other way round: the app open advert is up first, and the rewarded one must fail
  // without being left active.
  leaveAndReturn(1min);
  call("ShowAdMobReward");
  wait(5s);
  EXPECT_THAT(happened(EventKind::Error), ElementsAre(testing::StartsWith("Rewarded ad failed to open")));
  EXPECT_FALSE(game().admscript->IsRewardActive());
}

TEST_F(AdvertTest, InterstitialFollowsEveryEndingAndStaysOverTheTitleUntilClosed) {
  tap("ConsentAccept");
  for (const std::string_view ending : kEndingScenes) {
    for (const char* button : {"PushButton_Continue", "PushButton_Restart"}) {
      SCOPED_TRACE(std::string(ending) + " " + button);
      watchEnding(ending);
      // At 999 ms no advert is up yet; the next test relies on the interstitial being open at 1100
      // ms.
      tapAndWait({button}, 999ms);
      EXPECT_FALSE(canTap("CloseAdvert"));
      wait(20s);
      EXPECT_THAT(happened(EventKind::Scene), ElementsAre(kTitleScene));
      EXPECT_FALSE(canTap("PushButton_StartGame"));
      tapAndWait({"CloseAdvert"});
      EXPECT_TRUE(canTap("PushButton_StartGame"));
    }
  }
}

TEST_F(AdvertTest, NoAppOpenAdvertOpensOverTheInterstitial) {
  tap("ConsentAccept");
  watchEnding(kEndingScenes[0]);
  tapAndWait({"PushButton_Continue"}, 1100ms);
  leaveAndReturn(1min);
  EXPECT_THAT(happened(EventKind::Info), Contains("AppPpen is Not ready"));

  // The card outlives the component that asked for it.
  wait(5s);
  leaveAndReturn(1min);
  EXPECT_THAT(happened(EventKind::Info), Not(Contains("App open ad full screen content opened.")));
  tapAndWait({"CloseAdvert"});
  EXPECT_FALSE(canTap("CloseAdvert"));
}

TEST_F(AdvertTest, InterstitialSwitchedOffOrNotLoadedLetsThePlayerLeave) {
  tap("ConsentAccept");
  watchEnding(kEndingScenes[0]);
  engine().find<AdMobInterstitial>()->AdMobInterstitialON = false;
  tapAndWait({"PushButton_Continue"}, 3s);
  // Leaving out the first letter lets the pattern match the words with a capital or a small one.
  EXPECT_THAT(takeEvents(), Not(Contains(testing::Field(&Event::name, testing::HasSubstr("nterstitial ad")))));
  EXPECT_FALSE(canTap("CloseAdvert"));

  engine().find<OfflineAdverts>()->setInStock(false);
  watchEnding(kEndingScenes[1]);
  tapAndWait({"PushButton_Restart"}, 3s);
  EXPECT_THAT(happened(EventKind::Error), ElementsAre("Interstitial ad is not ready yet."));
  wait(20s);
  EXPECT_TRUE(canTap("PushButton_StartGame"));
}

TEST_F(AdvertTest, BannersCoverNoButton) {
  resume();
  const std::size_t reachable = buttons().size();
  // The switches are read only when the banners next start, and there is nothing yet to destroy.
  for (const char* handler : {"PushButton_Banner1OFF", "PushButton_Banner2OFF", "Banner1Destroy"}) call(handler);
  wait(1s);
  EXPECT_THAT(happened(EventKind::Info), Not(Contains(testing::StartsWith("Banner view"))));
  for (const char* handler : {"Banner1Start", "Banner1Start", "Banner2Start"}) call(handler);
  ASSERT_EQ(buttons().size(), reachable);
  // This is the button's edge nearer to y 0: a button 144 high and centred at 230 starts at 158
  // and passes, while one centred at 220 starts at 148 and fails.
  for (const ReachableButton& button : buttons()) EXPECT_GE(button.point.y - button.size.y / 2, 150);
  call("Banner1Destroy");
  call("Banner2Destroy");
  // At y 90 the tap lies in the strip that the buttons had to keep clear of, so the settings can
  // open only if a button has returned to it.
  engine().tap({100, 90});
  EXPECT_TRUE(shown(CI_Setting[0]));
}

TEST(AdvertKeywordTest, OnlyAJapaneseDeviceAsksInJapanese) {
  const char* const cases[][2] = {{"ja", "ゲーム, モバイルゲーム"}, {"ko", "game, mobile games"}};
  for (const auto& [language, keywords] : cases) {
    Driver driver({.language = language});
    driver.load(kGameScene);
    driver.call("Banner1Start");
    driver.wait(1s);
    EXPECT_THAT(driver.takeEvents(), Contains(testing::Field(&Event::name, testing::EndsWith(keywords))));
  }
}

/// Unlike the driver, this lets the client's thread run free, as the real program does, for the sanitizers to watch.
TEST(AdvertThreadTest, EventsOnTheClientsThreadMayRaceWithTapsAndSceneChanges) {
  const ScratchFolder saves;
  AudioOutput silence;
  std::atomic<int> heardElsewhere = 0;
  const auto listener = [&heardElsewhere, main = std::this_thread::get_id()](const Event&) {
    if (std::this_thread::get_id() != main) ++heardElsewhere;
  };
  // Declared last, so that it is destroyed first: the listener, its counter and the audio output
  // must outlive the engine that uses them.
  Engine engine({.assetFolder = assetFolder(), .saveFolder = saves.path(), .audio = silence, .listener = listener},
                composeScene);
  for (int round = 0; round < 8; ++round) {
    engine.openScene(std::string(kGameScene));
    // The rounds last 0, 20, 40 and so on up to 140 frames, so that the scene changes fall at
    // different moments of the client's work.
    for (int turn = 0; turn < round * 20; ++turn) {
      engine.advance(Engine::kFrame);
      engine.call(turn % 2 == 0 ? "ShowAdMobReward" : "ShowAppOpenAd");
      engine.call("LogResponseInfo");
      engine.call("CloseAdvert");
    }
    engine.advance(0ms);
  }
  engine.openScene(std::string(kTitleScene));
  engine.call("ConsentAccept");
  // Read after the answer is given: events have come from another thread up to here, and once the
  // game scene opens again no more may.
  const int beforeConsent = heardElsewhere;
  EXPECT_GT(beforeConsent, 0);
  engine.openScene(std::string(kGameScene));
  engine.advance(1s);
  EXPECT_EQ(heardElsewhere, beforeConsent);
}

}  // namespace
}  // namespace perigee
