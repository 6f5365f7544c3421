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
  EXPECT_THAT(timeline(EventKind::Scene, 20s), ElementsAre("3000 GameScene"));
}

TEST_F(TitleTest, ButtonsAreThereFromTheStudioLogosEndUntilTheStartIsPressed) {
  tap("ConsentRefuse");
  wait(3900ms);
  EXPECT_THAT(buttons(), testing::IsEmpty());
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

TEST_F(TitleTest, LoadingTheGameDropsTheTitlesPendingSteps) {
  call("PushButton_StartGame");
  wait(1s);
  call("PushButton_StartGame");
  wait(20s);
  EXPECT_THAT(timeline(EventKind::Scene, 0ms), ElementsAre("0 TitleScene", "3000 GameScene"));
}

}  // namespace
}  // namespace perigee
