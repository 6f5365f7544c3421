/*
 * Plays the escape from boarding the core module, through the scan and the exit check, to the
 * result and the film that leads into an ending. The fixture's steps build on one another: board,
 * scan, confirm, result. Tests then vary who is aboard, how fit the player is or what has been
 * built, and compare the elements shown and the events' times with what is expected.
 */
#include "core/flag_families.h"
#include "core/rooms.h"
#include "support/game_test.h"
#include "support/progress.h"
#include "support/spacewalk.h"

namespace perigee {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr std::string_view kScan = "PushButton_CI_Map2_Cockpit_VitalScan";
constexpr std::string_view kBack = "PushButton_CI_Map2_Cockpit_Back01";
constexpr std::string_view kExit = "PushButton_CI_Map2_Cockpit_ExitCheck";
constexpr std::string_view kYes = "PushButton_ExitCheck_Yes";
constexpr std::string_view kEnd = "PushButton_ResultEnd";

/// Fit to fly, with every lock solved and the first `companions` complete.
State readyToLeave(int companions = 0, bool seed = false) {
  // `companions` must not exceed the entries of kCompanionFlags. The seed counts apart from them,
  // through its own flag.
  State state = poweredModule(4);
  state.Flag1_Deb_CoreM = state.Flag1_CoreM_Attach = state.Flag1_CoreM_ON = state.flag_Item05 = true;
  state.Flag_Body_Clean = state.Flag_Body_Refresh = state.Flag_Body_Relax = true;
  for (int companion = 0; companion < companions; ++companion) state.*kCompanionFlags[companion].complete = true;
  state.flag_Deb_Plant01 = seed;
  return state;
}

class Escape : public GameTest {
 protected:
  void board(const State& progress) {
    startWith(progress);
    goOutside(*this);
    flyTo(*this, {8});
    tapAndWait({"PushButton_map2_8_CoreModule"}, 4s);
  }

  // The whole scan, 13.4 s, after which a fit player can tap the exit. The first test below walks
  // through the same time in parts: 6.5 + 4 + 2.9 s.
  void scan() { tapAndWait({kScan}, 13400ms); }

  // Starts over from `progress`, so one test can call it several times. It ends where kEnd can be
  // tapped.
  void reachResult(const State& progress) {
    board(progress);
    scan();
    tapAndWait({kExit}, 500ms);
    tapAndWait({kYes}, 7200ms);
  }

  /// Taps, forgetting what happened before, and tells when.
  Milliseconds startBy(std::string_view handler) {
    takeEvents();
    tap(handler);
    // Read straight after the tap, so a timeline from this moment gives times since the tap.
    return engine().now();
  }

  // Both ends of the range are included, and the indices found are in ascending order.
  std::vector<int> onScreen(ElementRange range) {
    std::vector<int> found;
    for (int index = range.first; index <= range.last; ++index) {
      if (visible({range.array, index})) found.push_back(index);
    }
    return found;
  }
};

TEST_F(Escape, TheScanAsksForAWashSleepAndThreeHearts) {
  // A missing wash shows 12 instead of 13, missing sleep 15 instead of 16, and missing relaxation
  // 18 instead of 19. The hearts show as 21 + stamina, so 3 gives 24. The last case lacks
  // relaxation and is fit all the same, while two hearts are too few.
  const struct {
    Flag lacking;
    int stamina;
    std::vector<int> table;
    bool fit;
  } kCases[] = {
      {&State::Flag_Body_Clean, 4, {11, 12, 14, 16, 17, 19, 20, 25}, false},
      {&State::Flag_Body_Refresh, 3, {11, 13, 14, 15, 17, 19, 20, 24}, false},
      {nullptr, 2, {11, 13, 14, 16, 17, 19, 20, 23}, false},
      {&State::Flag_Body_Relax, 3, {11, 13, 14, 16, 17, 18, 20, 24}, true},
  };
  board(readyToLeave());
  for (const auto& [lacking, stamina, table, fit] : kCases) {
    state().Flag_Body_Clean = state().Flag_Body_Refresh = state().Flag_Body_Relax = true;
    if (lacking != nullptr) state().*lacking = false;
    state().Life_Stamina = stamina;
    tapAndWait({kScan}, 6500ms);
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_THAT(onScreen(CI_map2_8.range(21, 25)), IsEmpty()) << "the last scan's marks are wiped";
    wait(4s);
    EXPECT_EQ(onScreen(CI_map2_8.range(11, 25)), table);
    wait(2900ms);
    // Either the exit or the way back is offered, never both.
    EXPECT_EQ(canTap(kExit), fit);
    EXPECT_EQ(canTap(kBack), !fit);
  }
}

TEST_F(Escape, DecliningTheExitTakesAnotherScan) {
  board(readyToLeave());
  scan();
  tapAndWait({kExit, "PushButton_ExitCheck_No"});
  EXPECT_FALSE(canTap(kExit));
  EXPECT_TRUE(canTap(kScan));
  EXPECT_TRUE(canTap(kBack));
}

TEST_F(Escape, ThoseAboardDecideTheGradeAndTheEnding) {
  const struct {
    int companions;
    bool seed;
    std::vector<int> seats;
    int grade;
  } kCases[] = {
      {0, true, {53}, 1}, {2, false, {49, 50}, 2}, {5, false, {49, 50, 51, 52}, 2}, {5, true, {49, 50, 51, 52, 53}, 3}};
  for (const auto& [companions, seed, seats, grade] : kCases) {
    reachResult(readyToLeave(companions, seed));
    EXPECT_EQ(onScreen(CI_map2_8.range(49, 53)), seats);
    // The three grades are elements 14 to 16, hence 13 + grade.
    EXPECT_THAT(onScreen(CI_result.range(14, 16)), ElementsAre(13 + grade));
    const Milliseconds start = startBy(kEnd);
    // The grade is already saved when the film begins, not when it ends.
    EXPECT_EQ(bestExit(saved()), grade);
    wait(56s);
    EXPECT_THAT(timeline(EventKind::Scene, start), ElementsAre("55800 End" + std::to_string(grade) + "Scene"));
  }
}

TEST_F(Escape, ADoubleTapOnTheExitCountsEveryoneOnce) {
  board(readyToLeave(3));
  scan();
  tapAndWait({kExit, kExit}, 150ms);
  tapAndWait({kYes}, 500ms);
  EXPECT_FALSE(canTap(kYes));
  // Runs the handler directly, past the button that no longer answers. Each companion must still
  // be counted once, 3 and not 6.
  call(kYes);
  wait(8s);
  EXPECT_EQ(state().Result_ItemChaNum, 3);
  EXPECT_EQ(bestExit(state()), 2);
}

TEST_F(Escape, ABetterSecondEscapeGetsItsOwnEnding) {
  State progress = readyToLeave(5, true);
  // As if an earlier escape had earned the lowest ending. It must neither be lost nor hold back
  // the better one.
  progress.Good_Exit = true;
  reachResult(progress);
  startBy(kEnd);
  EXPECT_TRUE(saved().Good_Exit);
  wait(56s);
  EXPECT_THAT(happened(EventKind::Scene), ElementsAre("End3Scene"));
}

TEST_F(Escape, ALoneFlightKeepsItsCuesAndTakesNoTaps) {
  reachResult(readyToLeave());
  const Milliseconds start = startBy(kEnd);
  for (int second = 1; second <= 56; ++second) {
    wait(1s);
    EXPECT_THAT(buttons(), IsEmpty()) << second;
    EXPECT_FALSE(visible(CI_map2_8[70])) << "no one is there to speak";
  }
  EXPECT_THAT(timeline(EventKind::Sound, start), IsSupersetOf({"15300 SE_UI[19]", "19300 SE_UI[19]", "20700 SE_UI[13]",
                                                               "51800 SE_BG[46]", "53600 SE_BG[49]"}));
  wait(1s);
  // With nobody aboard the ending comes at 56.8 s, a second later than the 55.8 s of the flights
  // with company.
  EXPECT_THAT(timeline(EventKind::Scene, start), Contains("56800 End1Scene"));
}

TEST_F(Escape, TheFilmShowsWhatThePlayerHasBuilt) {
  State progress = readyToLeave(2);
  progress.Flag_PaduleL07_Attach = false;
  progress.flag_Item05_Deco2 = true;
  reachResult(progress);
  // The film is looked at 9, 28, 36 and 42 seconds after this tap, as the waits below add up.
  tapAndWait({kEnd}, 9s);
  EXPECT_FALSE(visible(map2_10[13]));
  EXPECT_TRUE(visible(map2_10[23]));
  EXPECT_THAT(onScreen(map2_10.range(32, 37)), ElementsAre(34, 35));
  wait(19s);
  EXPECT_THAT(onScreen(CI_map2_8.range(70, 77)), ElementsAre(70, 71, 72, 76));
  EXPECT_FALSE(visible(CI_map2_8[61])) << "the countdown's last digit is gone";
  wait(8s);
  EXPECT_EQ(state().MapNo, MAP_2_10);
  EXPECT_THAT(onScreen(map2_10.range(53, 58)), ElementsAre(55, 56));
  wait(6s);
  EXPECT_THAT(onScreen(CI_map2_8.range(49, 57)), ElementsAre(54, 55));
}

}  // namespace
}  // namespace perigee
