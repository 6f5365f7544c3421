/*
 * Plays whole spacewalks through the game's own buttons and checks what moving about outside
 * costs, shows and saves. Apart from the new player's, the tests begin at a chosen power level,
 * tap named buttons and let time pass with waits, so expectations are tied to moments on the game
 * clock. The fixture reads the screen back from the buttons that take taps and the elements that
 * are visible. Where a test compares a timeline of steps, it takes the start time just before the
 * tap, because the step times count from there.
 */
#include "core/outside_grid.h"
#include "core/rooms.h"
#include "support/game_test.h"
#include "support/progress.h"
#include "support/spacewalk.h"

namespace perigee {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kMonitor = "PushButton_CI_EVA_EMUnitMonitor";
constexpr std::string_view kGoIn = "PushButton_CI_EMUnit_BackModule";
/// Seen leaving the character's stamina on the way back in.
constexpr Element kHeartSpent = map1_H[21];

class TravelTest : public GameTest {
 protected:
  void startOutside(int powerLevel) {
    startWith(poweredModule(powerLevel));
    goOutside(*this);
  }

  // The result keeps the order of kHeadings and holds initials, such as "R" for the arrow to the
  // right.
  std::vector<std::string_view> arrows() {
    std::vector<std::string_view> offered;
    for (const Heading& heading : kHeadings) {
      if (canTap("PushButton_Map2Move_" + std::string(heading.name))) offered.push_back(heading.initials);
    }
    return offered;
  }

  // Both ends are included. Asking for a whole range also proves that the neighbours of the
  // expected elements are dark, which checks of single elements would miss.
  std::vector<int> monitorShows(int first, int last) {
    std::vector<int> seen;
    for (int element = first; element <= last; ++element) {
      if (visible(CI_Cha_EMUnit[element])) seen.push_back(element);
    }
    return seen;
  }

  /// Between the two bars.
  bool roomTakesTaps() {
    return std::ranges::any_of(buttons(),
                               [](const auto& button) { return button.point.y > 180 && button.point.y < 1680; });
  }

  // Samples every 100 ms up to, but not at, the duration and then expects a button at its very
  // end, so opening too early and opening too late both fail. With 10700 ms the last deaf sample
  // is at 10600. The blockers must stay hidden, so the deafness has to come from the buttons
  // themselves. A failed ASSERT leaves only this helper; the calling test goes on.
  void expectRoomDeafFor(Milliseconds duration) {
    for (Milliseconds time = 0ms; time < duration; time += 100ms) {
      ASSERT_FALSE(roomTakesTaps()) << time.count();
      ASSERT_FALSE(shown(kPanelBlocker) || shown(kRoomBlocker));
      wait(100ms);
    }
    EXPECT_TRUE(roomTakesTaps());
  }
};

TEST_F(TravelTest, ANewPlayerGoesOutWithoutArrowsAndComesBackThroughTheMonitor) {
  resume();
  // The first tap on the way out brings up the unit check, which has to be closed before the
  // second tap can lead to the question.
  tapAndWait({"PushButton_MapMove_Up", "PushButton_Map1_H_GoEVA01", "PushButton_Close_UnitCheck",
              "PushButton_Map1_H_GoEVA01"});
  const Milliseconds start = engine().now();
  takeEvents();
  tap("PushButton_Map1_H_GoEVA_Yes01");
  // The duration equals the time of the last step listed below, so the room opens together with
  // StartEVA_Chara02.
  expectRoomDeafFor(10700ms);
  EXPECT_THAT(timeline(EventKind::Step, start),
              ElementsAre("100 MakeSavePoint", "1000 GoEVA01", "3000 HatchCloseSE", "3200 HatchPressSE", "4000 GoEVA02",
                          "4500 GoEVA03", "5500 GoEVA04", "6000 HatchPressSE", "6500 GoEVA05", "8500 StartEVA_Chara01",
                          "8500 SpaceBGMStart", "10500 StartEVA01", "10700 StartEVA_Chara02"));
  EXPECT_EQ(saved().MapNo, MAP_1_H1);
  EXPECT_TRUE(state().inSpace && !state().inModule && shown(BGM_obj[7]) && !shown(BGM_obj[1]));
  EXPECT_THAT(arrows(), IsEmpty());
  EXPECT_TRUE(visible(Element{"noMovesAdvice"}));

  comeInside(*this);
  EXPECT_TRUE(state().inModule && !state().inSpace && shown(BGM_obj[1]) && !shown(BGM_obj[7]));
  EXPECT_EQ(state().Life_Stamina, 2);
  EXPECT_FALSE(state().Flag_Body_Clean || state().Flag_Body_Refresh || state().Flag_Body_Relax);
  EXPECT_EQ(saved().Life_Stamina, 2);
  EXPECT_TRUE(canTap("PushButton_Map1_H_GoEVA01") && canTap("PushButton_MapMove_Down"));
}

TEST_F(TravelTest, TheUnitsLevelSetsTheMovesAndTheArrows) {
  struct Case {
    int level;
    std::string moves;
    std::size_t arrows;
  };
  // The unit's level is one above the power level, and level n lights element 6 + n: power level 0
  // gives level 1 and element 7, power level 3 gives level 4 and element 10.
  for (const Case& each : {Case{1, "3", 2}, Case{2, "5", 8}, Case{3, "7", 8}, Case{4, "10", 8}}) {
    State progress = poweredModule(each.level - 1);
    // 40 matches none of the expected counts, so the text proves that going out replaces a
    // leftover limit.
    progress.ActivityLimit = 40;
    startWith(progress);
    goOutside(*this);
    EXPECT_TRUE(shown(CI_UnitCheck[6 + each.level]));
    EXPECT_EQ(text(Map2_Cha_ActivityLimit), each.moves);
    EXPECT_EQ(arrows().size(), each.arrows);
  }
}

TEST_F(TravelTest, EachOfTheFortyFlightsCostsOneMove) {
  startOutside(3);
  state().ActivityLimit = 99;
  int flights = 0;
  // Each area touches the one before it, so moving on takes a single flight.
  for (const int area : {5, 1, 2, 3, 6, 9, 8, 7, 4}) {
    if (area != kExteriorArea) flyTo(*this, {area});
    for (const Heading& heading : kHeadings) {
      const auto next = heading.from(area);
      if (!next) continue;
      // Read anew for each flight, because moving on to the next area also costs a move and the
      // count may be 98 instead of 99.
      const int before = state().ActivityLimit;
      flyTo(*this, {*next});
      ASSERT_EQ(state().MapNo, 20 + *next);
      EXPECT_EQ(text(Map2_ChaHide_ActivityLimit), std::to_string(before - 1));
      flyTo(*this, {area});
      state().ActivityLimit = 99;
      ++flights;
    }
  }
  // The areas form a square of three by three: four corners with 3 neighbours, four sides with 5
  // and the middle with 8 make 12 + 20 + 8.
  EXPECT_EQ(flights, 40);
}

TEST_F(TravelTest, OutOfMovesAnyArrowReelsTheCharacterIn) {
  startOutside(1);
  state().Life_Stamina = 0;
  // Power level 1 gives five moves; these five flights spend them all and end in area 6.
  flyTo(*this, {4, 1, 2, 3, 6});
  EXPECT_TRUE(shown(kOutOfMovesOverlay));
  const Milliseconds start = engine().now();
  takeEvents();
  tap("PushButton_Map2Move_Up");
  // Up was tapped, yet the flight goes left, from area 6 to the exterior.
  EXPECT_THAT(happened(EventKind::Clip), Contains("Move_Map2_6_L"));
  expectRoomDeafFor(6200ms);
  EXPECT_THAT(timeline(EventKind::Step, start),
              ElementsAre("200 MapFlagOFF", "2000 AcLim0_Back_Map2_5", "2200 Back_Map1_H1_01", "4200 Back_Map1_H1_02",
                          "5200 Back_Map1_H1_03", "5300 MakeSavePoint", "5500 HatchPressSE", "6200 Back_Map1_H1_04"));
  EXPECT_EQ(state().MapNo, MAP_1_H1);
  EXPECT_EQ(state().Life_Stamina, 0);
  EXPECT_FALSE(shown(kOutOfMovesOverlay));
}

// A walk that ran out of moves is kept, with its cost, as one that the monitor ended is, once the character is in.
TEST_F(TravelTest, EveryWalkIsSavedOnceTheCharacterIsBackInside) {
  for (const bool outOfMoves : {true, false}) {
    SCOPED_TRACE(outOfMoves ? "out of moves" : "by the monitor");
    startOutside(1);
    state().Life_Stamina = 2;
    state().Flag_TrussL01_Attach = true;
    if (outOfMoves) {
      flyTo(*this, {4, 1, 2, 3, 6});
      tap("PushButton_Map2Move_Up");
      // The return takes 6.2 seconds, so the character is in by then.
      wait(7s);
    } else {
      comeInside(*this);
    }
    ASSERT_EQ(state().MapNo, MAP_1_H1);
    const State kept = saved();
    EXPECT_EQ(kept.MapNo, MAP_1_H1);
    EXPECT_EQ(kept.Life_Stamina, 1);
    EXPECT_TRUE(kept.Flag_TrussL01_Attach && kept.inModule && !kept.inSpace);
  }
}

TEST_F(TravelTest, AHeartIsSeenToLeaveOnlyWhenOneIsSpent) {
  State progress = poweredModule(0);
  progress.Life_Stamina = 1;
  startWith(progress);
  goOutside(*this);
  EXPECT_FALSE(visible(kHeartSpent));
  comeInside(*this);
  EXPECT_TRUE(visible(kHeartSpent));
  // Stamina is now 0, so a second walk has no heart to take and none may be seen leaving.
  goOutside(*this);
  comeInside(*this);
  EXPECT_EQ(state().Life_Stamina, 0);
  EXPECT_FALSE(shown(kHeartSpent));
}

TEST_F(TravelTest, TheLastMoveToTheExteriorLeavesOnlyTheMonitor) {
  startOutside(1);
  // The fifth and last move ends at the exterior itself, where the monitor is the way in and no
  // arrow is needed for the return.
  flyTo(*this, {4, 1, 2, 6, 5});
  EXPECT_THAT(arrows(), IsEmpty());
  comeInside(*this);
  goOutside(*this);
  EXPECT_EQ(arrows().size(), 8);
}

TEST_F(TravelTest, NothingInTheRoomAnswersDuringAFlightOrTheMonitorsReturn) {
  startOutside(2);
  tap("PushButton_Map2Move_Left");
  expectRoomDeafFor(2s);
  flyTo(*this, {5});
  tapAndWait({kMonitor});
  tap(kGoIn);
  wait(500ms);
  // Together with the half second above, the room opens 5.5 seconds after the tap.
  expectRoomDeafFor(5s);
}

TEST_F(TravelTest, TheMonitorSumsUpTheSpacewalk) {
  startOutside(0);
  state().Flag_Body_Refresh = true;
  flyTo(*this, {4});
  EXPECT_THAT(arrows(), ElementsAre("R"));
  tapAndWait({kMonitor});
  // Two texts joined, not the number twelve: level 1, and 2 moves left of 3.
  EXPECT_EQ(text(CI_EVA_EMUnitLevel) + text(CI_EVA_EMUnit_ActivityLimit), "12");
  EXPECT_THAT(monitorShows(4, 8), ElementsAre(4, 5));
  EXPECT_THAT(monitorShows(11, 13), ElementsAre(11));
  EXPECT_THAT(monitorShows(27, 31), ElementsAre(28));
  EXPECT_THAT(monitorShows(33, 36), ElementsAre(33, 34, 35));
  EXPECT_TRUE(visible(CI_Cha_EMUnit[39]) && visible(CI_Cha_EMUnit[41]) && !visible(CI_Cha_EMUnit[42]));
  // The lit element is 50 plus the area: 54 in area 4, and 56 in area 6 further down.
  EXPECT_THAT(monitorShows(47, 59), ElementsAre(54));

  tapAndWait({"PushButton_CI_EVA_Cha_Hide", "PushButton_Close_EMUnitMonitor"});
  EXPECT_TRUE(visible(Map2_ChaHide_ActivityLimit) && !visible(Map2_Cha_ActivityLimit));
  // These flights spend the last two moves, so element 12 replaces element 11.
  flyTo(*this, {5, 6});
  tapAndWait({kMonitor, "PushButton_CI_EVA_Cha_Disp"});
  EXPECT_TRUE(!visible(Map2_ChaHide_ActivityLimit) && visible(Map2_Cha_ActivityLimit));
  EXPECT_THAT(monitorShows(11, 13), ElementsAre(12));
  EXPECT_THAT(monitorShows(47, 59), ElementsAre(56));
}

}  // namespace
}  // namespace perigee
