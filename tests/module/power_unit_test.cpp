/*
 * Checks the power unit on wall 1, from the first switch in the dark through the repair and the
 * chip to full power. The helpers build a State for a stage, and the tests start from it, so a
 * later stage does not depend on playing the earlier ones. What the monitor's close-up tells the
 * player is read from the sprites it would draw, and its words and pictures are compared with the
 * progress. The rest covers the level-up, with its timing and its save, and the clues around the
 * monitor: the turning cards and the note behind it.
 */
#include "core/flag_families.h"
#include "platform/draw_list.h"
#include "support/progress.h"
#include "support/wall_test.h"

namespace perigee {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr std::string_view kSystemSwitch = "PushButton_Map1_1_MM_PowerON";
constexpr std::string_view kLightSwitch = "PushButton_Map1_1_MM_LightON01";
constexpr std::string_view kChipSocket = "PushButton_Map1_1_Use01";
constexpr std::string_view kMonitor = "PushButton_Map1_1_MainMonitor";
constexpr std::string_view kCloseMonitor = "PushButton_Close_CI_Map1_1";
constexpr std::string_view kLevelUp = "PushButton_CI_PUMM_PowLvUp";
constexpr std::string_view kLowerMonitor = "PushButton_Map1_1_MainM_Down";
constexpr std::string_view kNote = "PushButton_Map1_1_Que15_2";
/// The monitor's page that asks for the loose instruments back.
constexpr Element kRepairsPage{"powerRepairsRequest"};

// Takes the state by value and returns the changed copy, so calls can be nested to complete
// several assemblies.
State with(State state, const Assembly& assembly) {
  state.*assembly.complete = true;
  for (const Flag part : assembly.parts) state.*part = true;
  return state;
}

// The tier is indexed by the present level: tier 0 is what leads from level 0 to 1. The level must
// therefore be below 4.
State readyToRise(int level) { return with(poweredModule(level), kPowerTiers[level]); }

State inTheDark() { return {.MapNo = 1, .Flag1_SysPow_Start = true}; }

State withChipAwake(State state) {
  state.flag_Item01 = state.flag_Ans01 = true;
  return state;
}

class PowerUnit : public WallTest {
 protected:
  PowerUnit() : WallTest(1) {}

  /// What the close-up shows below its screen, or on the chip's page in its place.
  DrawList belowTheScreen() {
    // Called for its effect on the scene: the sprites gathered below depend on the objects being
    // posed for the present moment.
    engine().scene().posedRoot();
    SceneObject& page = engine().scene().object(CI_map1_1[1]);
    DrawList sprites;
    // The advice is read before the chip's page, which fixes the order of the results.
    for (const char* part : {"advice", "chip_page"}) {
      appendSprites(*page.find(part), engine().localization().current(), sprites);
    }
    return sprites;
  }

  /// Every line of advice that the close-up gives.
  std::vector<std::string> advice() {
    tapAndWait({kMonitor});
    std::vector<std::string> lines;
    for (const Sprite& sprite : belowTheScreen()) {
      if (sprite.text) lines.push_back(sprite.text->words);
    }
    tapAndWait({kCloseMonitor});
    return lines;
  }

  /// The emblems, seals and signs that the close-up shows of the locks that the power level waits on, in order.
  std::vector<std::string> tierLocks() {
    tapAndWait({kMonitor});
    std::vector<std::string> pictures;
    for (const Sprite& sprite : belowTheScreen()) {
      // A sprite of text may have no picture. The empty name then matches none of the prefixes.
      const std::string name = sprite.picture == nullptr ? "" : sprite.picture->name;
      if (name.starts_with("emblems/") || name.starts_with("bulkheads/sign_") || name == "clues/done_seal") {
        // Drops the folder: "emblems/lock06" becomes "lock06".
        pictures.push_back(name.substr(name.find('/') + 1));
      }
    }
    tapAndWait({kCloseMonitor});
    return pictures;
  }
};

TEST_F(PowerUnit, TheSystemSwitchWakesTheMonitor) {
  resume();
  EXPECT_FALSE(canTap(kMonitor));
  // The monitor takes exactly 2 s to wake. One millisecond earlier neither the switch nor the
  // monitor responds and the flag is not set.
  tapAndWait({kSystemSwitch}, 1999ms);
  EXPECT_FALSE(canTap(kSystemSwitch) || canTap(kMonitor) || state().Flag1_SysPow_Start);
  wait(1ms);
  EXPECT_TRUE(canTap(kMonitor) && state().Flag1_SysPow_Start);
  // The light needs the system paddles too, which are missing here.
  EXPECT_FALSE(canTap(kLightSwitch));
}

TEST_F(PowerUnit, TheLightFreesTheLoosePartsOfEveryView) {
  startWith(with(inTheDark(), kSystemPaddles));
  EXPECT_FALSE(canTap(kMonitor));
  EXPECT_THAT(soundsOf(kLightSwitch), testing::IsSupersetOf({"0 SE_BG[9]", "1500 SE_UI[4]"}));
  EXPECT_TRUE(state().Flag1_Pow_LightON);
  EXPECT_FALSE(canTap(kLightSwitch));
  EXPECT_TRUE(canTap(kMonitor) && canTap("PushButton_Map1_1_FloatMeterL01"));
  EXPECT_TRUE(visible(kRepairsPage));
  // These belong to other walls and are out of view, so shown() is asked and not visible().
  for (const Element lit : {map1_2[102], map1_3[93], map1_4[98], map1_4a[1], map1_W[3], map1_W[8]}) {
    EXPECT_TRUE(shown(lit)) << lit.name();
  }
}

TEST_F(PowerUnit, TheChipGoesOnlyIntoARepairedUnitAndSwitchesThePowerOn) {
  startWith(withChipAwake(litModule()));
  // The instruments are still loose, so the socket refuses the chip even though it is awake.
  EXPECT_FALSE(canTap(kChipSocket));
  EXPECT_TRUE(visible(kRepairsPage));
  tapAndWait(
      {"PushButton_Map1_1_FloatMeterR01", "PushButton_Map1_1_FloatMeterL01", "PushButton_Map1_1_FloatLvMonitor01"}, 2s);
  EXPECT_FALSE(visible(kRepairsPage));
  EXPECT_THAT(soundsOf(kChipSocket), ElementsAre("0 SE_UI[12]", "300 SE_UI[13]", "300 SE_BG[10]", "1500 SE_BG[4]",
                                                 "3000 SE_BG[53]", "4000 SE_UI[6]"));
  EXPECT_TRUE(state().Flag0_Power_ON && state().Flag0_Pow_Lv0 && state().flag_Use01);
  EXPECT_EQ(state().EMU_Level, 1);
  EXPECT_TRUE(canTap("PushButton_MapMove_Left"));
  expectNewLookToLast("mended and powered");
}

TEST_F(PowerUnit, TheCloseUpGivesOneLineOfAdviceAtEveryStage) {
  const std::pair<State, std::string_view> kStages[] = {
      {inTheDark(), "system paddles"},  {litModule(), "instruments"},     {with(litModule(), kUnits[0]), "chip"},
      {poweredModule(0), "wing parts"}, {readyToRise(2), "all in place"}, {poweredModule(4), "Full power"},
  };
  for (const auto& [progress, words] : kStages) {
    startWith(progress);
    // ElementsAre with one matcher demands exactly one line, so a second piece of advice fails as
    // well.
    EXPECT_THAT(advice(), ElementsAre(testing::HasSubstr(words)));
  }
}

TEST_F(PowerUnit, TheCloseUpShowsWhereTheLocksOfTheLevelStandAndWhichAreOpen) {
  // Solves locks on top of a level without completing the tier, so the list still shows and the
  // level-up button does not replace it.
  const auto solving = [](State state, std::initializer_list<int> locks) {
    for (const int lock : locks) state.*kLockSolvedFlags[lock - 1] = true;
    return state;
  };
  using List = std::vector<std::string>;
  const std::pair<State, List> kCases[] = {
      {poweredModule(0),
       {"lock01", "done_seal", "sign_items", "lock02", "sign_eva", "lock03", "sign_care", "lock04", "sign_life"}},
      {solving(poweredModule(1), {6}),
       {"lock05", "sign_outside", "lock06", "done_seal", "sign_care", "lock07", "sign_life", "lock08", "sign_outside"}},
      {solving(poweredModule(2), {9, 10, 11, 12}),
       {"lock09", "done_seal", "sign_eva", "lock10", "done_seal", "sign_eva", "lock11", "done_seal", "sign_care",
        "lock12", "done_seal", "sign_life"}},
      {solving(poweredModule(3), {13, 14}),
       {"lock13", "done_seal", "sign_life", "lock14", "done_seal", "sign_core", "lock15", "sign_core"}},
      // The level-up button takes their place, and at full power there is nothing left to open.
      {readyToRise(1), {}},
      {poweredModule(4), {}},
  };
  for (const auto& [progress, pictures] : kCases) {
    SCOPED_TRACE(progress.PU_Level);
    startWith(progress);
    EXPECT_THAT(tierLocks(), testing::ContainerEq(pictures));
  }
}

// The gear lock's bay outside opens only after the antenna's dish is on and the EVA unit has found the bay; until
// then the list shows it waiting for each in turn, as the bay's doors do.
TEST_F(PowerUnit, TheListShowsWhatTheGearLockWaitsFor) {
  // Level 1 is where the gear lock is on the list. The flags given are set on a fresh copy for
  // each case.
  const auto after = [](std::initializer_list<Flag> done) {
    State state = poweredModule(1);
    for (const Flag flag : done) state.*flag = true;
    return state;
  };
  const std::pair<State, std::vector<bool>> kCases[] = {
      {after({}), {true, false}},
      {after({&State::Flag1_Reflector01_Attach}), {false, true}},
      {after({&State::Flag1_Reflector01_Attach, &State::Flag1_EVAU_Rader_ON}), {false, false}},
  };
  for (const auto& [progress, waiting] : kCases) {
    startWith(progress);
    tapAndWait({kMonitor});
    // The first value stands for the dish, the second for the radar. With the dish missing, the
    // radar's sign must stay hidden, so the two are not shown together.
    EXPECT_EQ(visible(Element{"gearLockWaitsOnMonitorDish"}), waiting[0]);
    EXPECT_EQ(visible(Element{"gearLockWaitsOnMonitorRadar"}), waiting[1]);
  }
}

TEST_F(PowerUnit, TheLevelUpSaysNothingThatTheFigureDoesNotShow) {
  startWith(readyToRise(0));
  tapAndWait({kMonitor});
  tap(kLevelUp);
  std::set<std::string> said;
  // Looks at what is drawn every 20 ms for 5 s, since a message that disagrees with the figure may
  // last only a moment.
  for (Milliseconds elapsed{0}; elapsed < 5s; elapsed += 20ms) {
    wait(20ms);
    const bool raised = text(CI_PU_MM_PowLv_Num) == "1";
    for (const Sprite& sprite : engine().drawList()) {
      // A text that has faded out is still in the draw list but cannot be read, so it does not
      // count.
      if (!sprite.text || sprite.opacity <= 0.01F) continue;
      said.insert(sprite.text->words);
      const bool saysRaised = sprite.text->words == "Power level up!";
      if (saysRaised || sprite.text->words == "Charging...") {
        // "Charging..." demands that the figure is not yet 1, and "Power level up!" that it is.
        EXPECT_EQ(raised, saysRaised) << elapsed.count();
      }
    }
  }
  // Without this the loop would pass even if neither message ever appeared.
  EXPECT_THAT(said, testing::IsSupersetOf({"Charging...", "Power level up!"}));
}

TEST_F(PowerUnit, TheCloseUpLightsOnlyWhatIsAttached) {
  State progress = poweredModule(1);
  progress.Flag_TrussL02_Attach = progress.Flag_PaduleR04_Attach = true;
  startWith(progress);
  takeEvents();
  tapAndWait({kMonitor});
  const auto tweens = happened(EventKind::Tween);
  // The total is fixed so that a further part lighting up fails the test, although only the last
  // two are named.
  ASSERT_EQ(tweens.size(), 13);
  EXPECT_THAT(std::span(tweens).last(2), ElementsAre("CI_Map1_1_MM_Paddle_R4_ON", "CI_Map1_1_MM_Truss_L2_ON"));
  EXPECT_FALSE(canTap(kLevelUp));
}

TEST_F(PowerUnit, EachLevelUpIsSavedAndLooksTheSameAfterARelaunch) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    startWith(readyToRise(level - 1));
    EXPECT_THAT(wallLook(), Contains("power_unit/badge_level_up"));
    expectNewLookToLast("ready to rise");
    tapAndWait({kMonitor});
    // Just before the end the player still cannot leave and the level is the old one. The 201 ms
    // below bring the total to 4100, when the new level must be in place and saved.
    tapAndWait({kLevelUp}, 3899ms);
    EXPECT_FALSE(canTap(kCloseMonitor));
    EXPECT_EQ(state().PU_Level, level - 1);
    wait(201ms);
    EXPECT_EQ(text(CI_PU_MM_PowLv_Num), std::to_string(level));
    const State save = saved();
    EXPECT_EQ(save.PU_Level, level);
    // EMU_Level runs one ahead of the power level and stops at 4: levels 1 to 4 give 2, 3, 4 and
    // 4.
    EXPECT_EQ(save.EMU_Level, std::min(level + 1, 4));
    // Exactly one flag of the family may be set, so the flag of the old level must have been
    // cleared.
    for (int flag = 0; flag <= 4; ++flag) EXPECT_EQ(save.*kPowerLevelFlags[flag], flag == level);
    tapAndWait({kCloseMonitor});
    EXPECT_THAT(wallLook(), Not(Contains("power_unit/badge_level_up")));
    expectNewLookToLast("raised");
  }
}

TEST_F(PowerUnit, OnePressRisesThroughEveryCompleteTierUpToTheFirstGap) {
  // Tiers 0, 1 and 3 are complete and tier 2 is not, so the power climbs from 0 to 2 and tier 3
  // does not count yet.
  startWith(with(with(readyToRise(0), kPowerTiers[1]), kPowerTiers[3]));
  tapAndWait({kMonitor});
  EXPECT_THAT(soundsOf(kLevelUp), ElementsAre("0 SE_UI[2]", "700 SE_BG[13]", "1200 SE_BG[13]", "1700 SE_BG[13]",
                                              "2200 SE_BG[13]", "2700 SE_BG[13]", "3200 SE_BG[13]", "3400 SE_UI[6]"));
  EXPECT_EQ(saved().PU_Level, 2);
}

TEST_F(PowerUnit, TheCardsTurnBackEachInItsOwnTime) {
  startWith(poweredModule(3));
  // At this moment the first card has turned back and can be tapped again, while the fourth is
  // still turned.
  tapAndWait({"PushButton_Map1_1_Que13_1ON", "PushButton_Map1_1_Que13_4ON"}, 1700ms);
  EXPECT_TRUE(canTap("PushButton_Map1_1_Que13_1ON") && visible(map1_1[58]));
  EXPECT_FALSE(canTap("PushButton_Map1_1_Que13_4ON") || visible(map1_1[55]));
}

TEST_F(PowerUnit, ATurnedCardComesUpLargeEnoughToWatchItsSlitAndClearOfTheOthers) {
  constexpr float kCardWidth = 144;
  startWith(poweredModule(3));
  for (const char* card : {"1", "2", "3", "4"}) tap(std::string("PushButton_Map1_1_Que13_") + card + "ON");
  // Long enough for the cards to come up, and short enough that none of them has turned back.
  wait(1s);
  engine().scene().posedRoot();
  DrawList sprites;
  appendSprites(engine().scene().object(map1_1[50]), engine().localization().current(), sprites);
  std::vector<Rect> turned;
  for (const Sprite& sprite : sprites) {
    if (sprite.picture != nullptr && sprite.picture->name == "late_clues/card")
      turned.push_back(sprite.transform.bounds(sprite.extent));
  }
  // Stops here if a card is missing, because the size and overlap checks would pass on an empty
  // list.
  ASSERT_EQ(turned.size(), 4);
  for (std::size_t card = 0; card < turned.size(); ++card) {
    // The bounds include the card's scaling, so a card must be more than 1.7 * 144 = 244.8 wide as
    // drawn.
    EXPECT_GT(turned[card].width(), 1.7 * kCardWidth) << card;
    // Comparing with the earlier cards alone checks each pair once.
    for (std::size_t other = 0; other < card; ++other) EXPECT_TRUE(turned[card].intersect(turned[other]).empty());
  }
}

TEST_F(PowerUnit, TheNoteIsWithinReachOnlyWhileTheMonitorIsLowered) {
  const auto shieldsInSight = [&] { return lookOf(map1_1[0]).count("emblems/lock15"); };
  State progress = poweredModule(3);
  startWith(progress);
  EXPECT_EQ(shieldsInSight(), 0) << "before the lab has told of it";
  progress.Flag1_LabM_Que15_1_ON = true;
  // Starting again makes the wall take up the flag just set.
  startWith(progress);
  EXPECT_EQ(shieldsInSight(), 1) << "it peeks over the raised monitor";
  EXPECT_EQ(buttonsBoundTo(kLowerMonitor), 2) << "the peeking note lowers the monitor too";
  // The monitor has to come down first, because the raised one covers the note except for its
  // edge.
  tapAndWait({kLowerMonitor, kNote}, 1100ms);
  EXPECT_TRUE(visible(CI_map1_1[14]));
  EXPECT_FALSE(visible(CI_map1_1[1]));
  // Closes the note's page with the same button as the monitor's, then raises the monitor, which
  // puts the note out of reach again.
  tapAndWait({kCloseMonitor, "PushButton_Map1_1_MainM_Up"}, 1100ms);
  EXPECT_FALSE(canTap(kNote));
  EXPECT_TRUE(canTap(kLowerMonitor));
}

}  // namespace
}  // namespace perigee
