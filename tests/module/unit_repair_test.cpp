/*
 * Checks the repair of the four broken wall units: floating parts are caught one by one, and the
 * last one makes the unit ready. A table ties each wall to its part buttons and, for walls 2 to 4,
 * to the lock button behind a cover. The tests start a game at a wall, tap through that table and
 * read the outcome from the state flags and from what can be seen or tapped.
 */
#include "core/flag_families.h"
#include "core/floating_parts.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::ElementsAre;

struct LoosePart {
  std::string_view button;
  const FloatingPart* part;
};

// lockButton and coverOpen are given together or not at all. Wall 1 has neither, so coverOpen may
// be read only after lockButton has been checked.
struct Unit {
  int wall;
  std::vector<LoosePart> parts;
  /// The button behind its cover, and the flag that tells the cover has opened.
  std::optional<Element> lockButton;
  Flag coverOpen = nullptr;
};

const Unit kBrokenUnits[] = {
    {1,
     {{"PushButton_Map1_1_FloatMeterR01", &kRightMeter},
      {"PushButton_Map1_1_FloatMeterL01", &kLeftMeter},
      {"PushButton_Map1_1_FloatLvMonitor01", &kLevelMonitor}}},
    {2,
     {{"PushButton_Map1_2_Float_R_Monitor", &kEvaRightMonitor},
      {"PushButton_Map1_2_Float_L_Monitor", &kEvaLeftMonitor}},
     map1_2[32],
     &State::Flag_EVAUnit_Ans02Cover_Open},
    {3,
     {{"PushButton_Map1_3_Float_L_Light", &kCareLeftLight}, {"PushButton_Map1_3_Float_R_Light", &kCareRightLight}},
     map1_3[18],
     &State::Flag_BodyUnit_Ans03Cover_Open},
    {4,
     {{"PushButton_Map1_4_Float_MMMonitor_C", &kLifeCentreMonitor},
      {"PushButton_Map1_4_Float_MMMonitor_L", &kLifeLeftMonitor},
      {"PushButton_Map1_4_Float_MMMonitor_R", &kLifeRightMonitor}},
     map1_4[11],
     &State::Flag_LifeUnit_Ans04Cover_Open},
};

class UnitRepair : public GameTest {
 protected:
  void startAt(const Unit& unit, State progress) {
    progress.MapNo = unit.wall;
    startWith(progress);
  }

  // Walls count from 1 and kUnits from 0, so wall 3 reads kUnits[2]. The unit must not be ready
  // before any tap, so the table has to list exactly the parts still loose in the starting state.
  void repair(const Unit& unit) {
    const Flag ready = kUnits[unit.wall - 1].complete;
    for (const auto& [button, part] : unit.parts) {
      EXPECT_FALSE(state().*ready);
      tapAndWait({button}, 1300ms);
      EXPECT_TRUE(state().*part->secured && visible(*part->mounted)) << button;
      EXPECT_FALSE(canTap(button));
    }
    EXPECT_TRUE(state().*ready);
    // The power test looks at the cover right after this call, so the cover must have finished
    // opening by then.
    wait(2s);
  }
};

TEST_F(UnitRepair, NothingCanBeCaughtInTheDark) {
  for (const Unit& unit : kBrokenUnits) {
    startAt(unit, {});
    for (const auto& [button, part] : unit.parts) {
      EXPECT_TRUE(visible(part->floating)) << button;
      EXPECT_FALSE(canTap(button)) << button;
    }
  }
}

TEST_F(UnitRepair, APartIsCaughtMountedAndFastened) {
  State progress = litModule();
  progress.Flag_PowUP02_Fix = progress.Flag_PowUP03_Fix = true;
  startWith(progress);
  takeEvents();
  // Taken before the tap, so the numbers in the timeline are milliseconds since the tap; the last
  // sound, at 1300, falls just where repair() stops waiting.
  const Milliseconds start = engine().now();
  tapAndWait({"PushButton_Map1_1_FloatMeterR01"}, 3s);
  EXPECT_THAT(timeline(EventKind::Sound, start),
              ElementsAre("0 SE_UI[12]", "300 SE_BG[7]", "700 SE_UI[6]", "1300 SE_UI[4]"));
  EXPECT_TRUE(shown(map1_1a[41]));
  EXPECT_FALSE(shown(map1_1a[65]));
}

TEST_F(UnitRepair, ARepairedUnitOpensItsCoverOnlyWithThePowerOn) {
  for (const Unit& unit : kBrokenUnits) {
    for (const bool powered : {false, true}) {
      SCOPED_TRACE(testing::Message() << "wall " << unit.wall << ", powered " << powered);
      State progress = litModule();
      progress.Flag0_Power_ON = progress.Flag0_Pow_Lv0 = powered;
      startAt(unit, progress);
      repair(unit);
      EXPECT_TRUE(canTap("PushButton_MapMove_Left"));
      // Skips wall 1, whose null coverOpen must not be dereferenced.
      if (!unit.lockButton) continue;
      EXPECT_EQ(visible(*unit.lockButton), powered);
      EXPECT_EQ(state().*unit.coverOpen, powered);
    }
  }
}

}  // namespace
}  // namespace perigee
