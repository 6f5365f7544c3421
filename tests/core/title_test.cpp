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
