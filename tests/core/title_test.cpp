/*
 * Plays the title scene on the engine's clock and compares the recorded steps, sounds and scene
 * changes with the times they are due. Tests that tap ConsentRefuse do so before any waiting, so
 * their later waits add up to the time since that tap. The handling of the start button is checked
 * at several moments: after the intro, just before a scripted step, and twice in a row.
 */
#include "core/scene_names.h"
#include "support/game_test.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using TitleTest = GameTest;

TEST_F(TitleTest, IntroRunsToTheLogoAndTheStartButtonLeadsIntoTheGame) {
  tap("ConsentRefuse");
  wait(20s);
  EXPECT_THAT(timeline(EventKind::Step, 0ms),
              ElementsAre("4000 TitleBG01_Start01", "6000 TorvaneLogo_OFF", "10000 TitleDemo_Start",
                          "13500 TitleLogo_Start01", "17500 TitleLogo_Start02"));
  tap("PushButton_StartGame");
  wait(4s);
  // Times count from the second argument, here the moment of the tap at 20 s, so the scene follows
  // 3 s after it.
  EXPECT_THAT(timeline(EventKind::Scene, 20s), ElementsAre("3000 GameScene"));
}

TEST_F(TitleTest, ButtonsAreThereFromTheStudioLogosEndUntilTheStartIsPressed) {
  tap("ConsentRefuse");
  wait(3900ms);
  EXPECT_THAT(buttons(), testing::IsEmpty());
  // The two waits meet at 4 s: no button just before it, all three from then on.
  wait(100ms);
  for (int second = 4; second < 20; ++second) {
    EXPECT_TRUE(canTap("PushButton_StartGame") && canTap("PushButton_BGM_ON") && canTap("PushButton_SE_ON")) << second;
    wait(1s);
  }
  tap("PushButton_StartGame");
  EXPECT_THAT(buttons(), testing::IsEmpty());
}

TEST_F(TitleTest, AStartJustBeforeTheAccidentIsNotInterruptedByIt) {
  tap("ConsentRefuse");
  wait(9s);
  tap("PushButton_StartGame");
  // The intro's timeline puts TitleDemo_Start at 10 s. The tap at 9 s and this wait to 11 s
  // enclose it, while the game scene is not due until 12 s.
  wait(2s);
  constexpr ElementArray Title_DemoObj{"Title_DemoObj"};
  EXPECT_TRUE(shown(Title_DemoObj[0]));
  EXPECT_FALSE(visible(Title_DemoObj[0]));
  EXPECT_THAT(buttons(), testing::IsEmpty());
}

TEST_F(TitleTest, StudioLogoHasItsSound) {
  wait(4s);
  EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_Title[0]"));
}

// An opacity given by the pose replaces the object's own.
float opacityOf(const SceneObject& object) { return object.pose.opacity.value_or(object.opacity); }

/// The logo fades out over the backdrop that has come in behind it: at no moment is the screen an empty dark ground.
TEST_F(TitleTest, TheStudioLogoGivesWayToTheBackdropWithNoEmptyScreen) {
  constexpr ElementArray Loading_TorvaneLogo{"Loading_TorvaneLogo"};
  constexpr ElementArray Title_SoundObj{"Title_SoundObj"};
  tap("ConsentRefuse");
  SceneObject& studio = engine().scene().object(Loading_TorvaneLogo[0]);
  const SceneObject& emblem = *studio.find("emblem");
  wait(700ms);
  for (Milliseconds at = 700ms; at < 10s; at += 50ms) {
    engine().scene().posedRoot();
    const float ground = studio.visible() ? opacityOf(studio) : 0;
    // The backdrop counts for as much as the studio ground lets through. With ground 0.6 and
    // emblem 0.9 the sum is 0.54 + 0.4 = 0.94, which passes; without a visible backdrop it would
    // be 0.54 and fail.
    const float behind = visible(Title_SoundObj[0]) ? 1 - ground : 0;
    EXPECT_GE(ground * opacityOf(emblem) + behind, 0.9F) << at.count() << " ms";
    wait(50ms);
  }
}

TEST_F(TitleTest, LoadingTheGameDropsTheTitlesPendingSteps) {
  call("PushButton_StartGame");
  wait(1s);
  call("PushButton_StartGame");
  wait(20s);
  EXPECT_THAT(timeline(EventKind::Scene, 0ms), ElementsAre("0 TitleScene", "3000 GameScene"));
}

}  // namespace
}  // namespace perigee
