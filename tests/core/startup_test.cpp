/*
 * Checks what state the game is in once it has launched. The tests hand a State to startWith, or
 * call resume, and then read flags, visible objects and music. The launch may correct what was
 * stored, so several tests compare the saved values with those that come out of it. State can also
 * be changed after the launch, but then the handler that reacts to it has to be called by name.
 */
#include "core/flag_families.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::ElementsAre;

class StartupTest : public GameTest {
 protected:
  // Collects the indexes of the visible BGM_obj entries in rising order, so expectations must list
  // them that way too. The comparison with the mixer covers the number of tracks, not which ones
  // they are.
  std::vector<int> musicPlaying() {
    std::vector<int> playing;
    for (int index = 0; index < 16; ++index) {
      if (visible(BGM_obj[index])) playing.push_back(index);
    }
    EXPECT_EQ(engine().mixer().music().size(), playing.size());
    return playing;
  }
};

TEST_F(StartupTest, NewGameBeginsRestedAtTheDarkFirstWall) {
  resume();
  EXPECT_EQ(state().Life_Stamina, 3);
  EXPECT_TRUE(state().Flag_Body_Clean && state().Flag_Body_Refresh && state().Flag_Body_Relax);
  EXPECT_TRUE(state().inMap1_1);
  EXPECT_FALSE(shown(map1_1[1]));
  EXPECT_THAT(musicPlaying(), ElementsAre(0, 1));
}

TEST_F(StartupTest, EverySavedRoomNumberResumesInARoomWithArrows) {
  // Each pair is the stored and the resumed room number. For example, -3, 0, 14 and 31 fall back
  // to room 1, 7 leads to 3, 13 leads to 4, and 25 and 30 both lead to 10.
  const std::pair<int, int> cases[] = {{-3, 1}, {0, 1},  {9, 1},  {14, 1},  {31, 1},  {2, 2},  {5, 1},
                                       {7, 3},  {11, 2}, {13, 4}, {10, 10}, {25, 10}, {30, 10}};
  for (const auto& [stored, resumed] : cases) {
    startWith({.MapNo = stored});
    EXPECT_EQ(state().MapNo, resumed) << stored;
    EXPECT_TRUE(canTap("PushButton_MapMove_Down")) << stored;
  }
}

TEST_F(StartupTest, FlagsThatASaveCameTooEarlyForAreMadeGood) {
  const Flag lock05[] = {&State::flag_Ans05};
  const Flag lock08[] = {&State::flag_Ans08};
  const Flag lock14[] = {&State::flag_Ans14};
  const Flag item2[] = {&State::flag_Item02, &State::flag_Item02_Deco1, &State::flag_Item02_Deco2,
                        &State::flag_Item02_Deco3};
  std::vector<Assembly> cases = {kSystemPaddles,
                                 {&State::Flag1_TopArm_ON, lock05},
                                 {&State::Flag1_UnderJoint_ON, lock08},
                                 {&State::Flag1_CoreM_HatchOpen, lock14},
                                 {&State::flag_Item02_Cha2, item2}};
  cases.insert(cases.end(), std::begin(kUnits), std::end(kUnits));
  cases.insert(cases.end(), std::begin(kPowerTiers), std::end(kPowerTiers));
  for (const auto& [implied, causes] : cases) {
    State progress;
    // Sets every cause but the first, which must not be enough; a list of one flag leaves the
    // State empty here. Adding the first cause must then complete the set. A list needs at least
    // one flag, because front and subspan(1) have no meaning on an empty one.
    for (const Flag cause : causes.subspan(1)) progress.*cause = true;
    startWith(progress);
    EXPECT_FALSE(state().*implied);
    progress.*causes.front() = true;
    startWith(progress);
    EXPECT_TRUE(state().*implied);
  }

  // Both flags are set without their causes, and loading must keep them.
  startWith({.Flag_PowerUnit_Ready = true, .Flag1_TopArm_ON = true});
  EXPECT_TRUE(state().Flag_PowerUnit_Ready && state().Flag1_TopArm_ON) << "nothing is cleared";
}

TEST_F(StartupTest, MusicGrowsWithThePowerLevelAndFollowsAVisit) {
  for (int level = 0; level <= 4; ++level) {
    startWith(poweredModule(level));
    EXPECT_THAT(musicPlaying(), ElementsAre(0, 1, 2 + level));
  }
  state().inModule = false;
  state().inSpace = state().inMap2_3 = true;
  call("BGMCtrl");
  EXPECT_THAT(musicPlaying(), ElementsAre(0, 7));
  // inMap2_3 is still set, so the lab has to win over it: track 11 replaces track 7.
  state().inMap2_LabM = true;
  call("BGMCtrl");
  EXPECT_THAT(musicPlaying(), ElementsAre(0, 11));
}

TEST_F(StartupTest, BarsShowTheCompanionsOwnedAndTheBestExit) {
  startWith({.Good_Exit = true, .Great_Exit = true, .flag_Item03 = true});
  EXPECT_TRUE(canTap("PushButton_UI_Item03ON"));
  EXPECT_FALSE(canTap("PushButton_UI_Item02ON"));
  EXPECT_FALSE(shown(UpperUI[2]));
  EXPECT_TRUE(shown(UpperUI[3]));
}

}  // namespace
}  // namespace perigee
