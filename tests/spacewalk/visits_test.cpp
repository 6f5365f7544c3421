/*
 * Visits the five places that can be entered from the outside areas and checks what each one
 * shows, gives and remembers. A table of places supplies the buttons, area, flag and music, so the
 * same helpers can start at, enter and leave any of them. Tests usually change the running state
 * and then come again, because much of what a close-up offers is settled on entering. The alien's
 * gift of moves is followed further, through the counter, the alarm, the adverts and a payment
 * made indoors.
 */
#include "support/dials.h"
#include "support/game_test.h"
#include "support/progress.h"
#include "support/spacewalk.h"

namespace perigee {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// What the shared steps need to know about a place. The approach starts from the button in the
// given area, and the close-up's elements tell whether it has opened.
struct Place {
  int area;
  const char* button;
  const char* back;
  ElementArray closeUp;
  // A pointer to a member, so that one loop can read a different flag of the state for each place.
  bool State::*visiting;
  Element music;
};

constexpr Place kUfo{1,         "PushButton_Map2_1_UFO", "PushButton_Map2_UFO_Back01",
                     CI_map2_1, &State::inMap2_UFO,      BGM_obj[10]};
constexpr Place kLab{3,         "PushButton_Map2_3_LabModule", "PushButton_Map2_LabM_Back01",
                     CI_map2_3, &State::inMap2_LabM,           BGM_obj[11]};
constexpr Place kRocket{7,         "PushButton_Map2_7_TreeRocket", "PushButton_Map2_Rocket_Back01",
                        CI_map2_7, &State::inMap2_Rocket,          BGM_obj[12]};
constexpr Place kBase{9,         "PushButton_Map2_9_CoreModule", "PushButton_Map2_CoreM_Back01",
                      CI_map2_9, &State::inMap2_CoarM,           BGM_obj[13]};
// Both button names are spelled unlike the other places' names, with a small m in the first and
// CI_ in the second.
constexpr Place kCockpit{8,         "PushButton_map2_8_CoreModule", "PushButton_CI_Map2_Cockpit_Back01",
                         CI_map2_8, &State::inMap2_Cockpit,         BGM_obj[14]};

constexpr auto kAlien = "PushButton_CI_Map2_UFO_Alian01";

class VisitsTest : public GameTest {
 protected:
  // The place must be one flight from where the walk begins, which holds for all five only when
  // all eight arrows are offered, so power level 0 with its two arrows is not enough. Events are
  // dropped at the end, so that later checks see only what the visit itself causes.
  void startAt(const Place& place, const State& progress) {
    startWith(progress);
    goOutside(*this);
    flyTo(*this, {place.area});
    takeEvents();
  }

  // The approach lasts 3 seconds and the buttons come after it; 4 seconds covers both, and the 2
  // seconds in leave cover the way out.
  void enter(const Place& place) { tapAndWait({place.button}, 4s); }
  void leave(const Place& place) { tapAndWait({place.back}, 2s); }
  void comeAgain(const Place& place) {
    leave(place);
    enter(place);
  }
  void collect(std::string_view button) { tapAndWait({button, "PushButton_Close_CollectCI"}); }

  // The alien waits only when both presents are in use, hence the two flags. Adverts are switched
  // after entering, so it is the tap on the alien that has to heed the setting.
  void meetAlien(bool adverts) {
    State progress = poweredModule(3);
    progress.Flag1_ALLFunction = progress.Flag_RecipeCTG12 = true;
    startAt(kUfo, progress);
    enter(kUfo);
    state().admob_ON = adverts;
  }

  static State coreModulePowered() {
    State progress = poweredModule(3);
    progress.Flag1_UnderJoint_ON = progress.Flag1_CoreM_Attach = progress.Flag1_CoreM_ON = true;
    return progress;
  }
};

TEST_F(VisitsTest, EachPlaceOpensAfterItsApproachAndGivesTheCharacterBackAsItWas) {
  State progress = coreModulePowered();
  // With the friend made and the code solved beforehand, the cockpit opens at the first tap like
  // the other places.
  progress.flag_Item05 = progress.flag_Ans14 = true;
  bool figureShown = false;
  for (const Place& place : {kUfo, kLab, kRocket, kBase, kCockpit}) {
    SCOPED_TRACE(place.button);
    startAt(place, progress);
    // Flips at each place, giving true, false, true, false, true, so both settings of the figure
    // are tried on the way back.
    state().EVA_Cha_Display = figureShown = !figureShown;

    tap(place.button);
    // One millisecond short of the 3 second approach; the next wait lands exactly on its end,
    // which pins the opening to that moment.
    wait(2999ms);
    EXPECT_FALSE(visible(place.closeUp[0]));
    EXPECT_THAT(buttons(), IsEmpty());
    wait(1ms);
    EXPECT_TRUE(visible(place.closeUp[5]));
    EXPECT_TRUE(state().*place.visiting);
    // The close-up is already visible here, but its buttons must still be held back.
    EXPECT_THAT(buttons(), IsEmpty());
    wait(1s);
    EXPECT_TRUE(shown(place.music));
    EXPECT_FALSE(canTap("PushButton_Map2Move_Left") || canTap("PushButton_Map2Move_Right"));

    tap(place.back);
    wait(1999ms);
    EXPECT_THAT(buttons(), IsEmpty());
    wait(1ms);
    EXPECT_FALSE(state().*place.visiting);
    EXPECT_FALSE(shown(place.music));
    EXPECT_EQ(visible(map2_Chara[2]), figureShown);
    EXPECT_EQ(visible(map2_Chara[1]), !figureShown);
    EXPECT_TRUE(canTap(place.button));
    // The arrows were withheld during the visit; this flight needs them back.
    flyTo(*this, {5});
  }
}

TEST_F(VisitsTest, ADarkPlaceIgnoresTaps) {
  for (const Place& place : {kUfo, kLab, kRocket, kBase}) {
    startAt(place, poweredModule(1));
    // The wait inside is longer than an approach, so one begun by mistake would have opened by the
    // time of the checks.
    enter(place);
    EXPECT_THAT(happened(EventKind::Sound), IsEmpty()) << place.button;
    EXPECT_FALSE(visible(place.closeUp[0])) << place.button;
  }
}

TEST_F(VisitsTest, TheUfoFleesEveryTapAtPowerLevelTwo) {
  startAt(kUfo, poweredModule(2));
  for (int tries = 0; tries < 2; ++tries) {
    tapAndWait({kUfo.button}, 5s);
    EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_UI[5]", "SE_BG[54]"));
    EXPECT_FALSE(visible(CI_map2_1[0]));
  }
}

TEST_F(VisitsTest, TheUfoOffersOnePresentAVisitAndItsPilotWaitsUntilBothAreInUse) {
  constexpr auto kRecipe = "PushButton_CI_map2_UFO_Get_ReciCTG12";
  startAt(kUfo, poweredModule(3));
  enter(kUfo);
  collect("PushButton_CI_Map2_UFO_Get_AllInOneCTG");
  // Taking one present withdraws the other until the next visit.
  EXPECT_FALSE(canTap(kRecipe));
  comeAgain(kUfo);
  collect(kRecipe);

  // One flag alone brings neither a present nor the alien; the second flag, set below, is what
  // makes the pilot appear.
  state().Flag1_ALLFunction = true;
  comeAgain(kUfo);
  EXPECT_EQ(buttons().size(), 1u) << "only the way back";
  state().Flag_RecipeCTG12 = true;
  comeAgain(kUfo);
  EXPECT_TRUE(canTap(kAlien));
}

TEST_F(VisitsTest, WateringTheLabsPlanterShowsTheClueAndWakesTheSeedOnce) {
  constexpr auto kPlanter = "PushButton_CI_Map2_LabM_Use04";
  constexpr auto kSeed = "PushButton_CI_Map2_LabM_Plant01";
  constexpr Element kClue = CI_map2_3[10];
  constexpr Element kBlossoms = CI_map2_3[9];
  startAt(kLab, poweredModule(3));
  enter(kLab);
  takeEvents();
  // Without the companion's flag the tap gives a sound and changes nothing.
  tapAndWait({kPlanter});
  EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_UI[5]"));
  EXPECT_FALSE(state().flag_Use04);

  state().flag_Item04 = true;
  tapAndWait({kPlanter});
  EXPECT_TRUE(state().flag_Use04 && state().Flag1_LabM_Que15_1_ON);
  EXPECT_TRUE(visible(kClue));

  // The planter stays as it was watered, on this visit and after a relaunch.
  comeAgain(kLab);
  EXPECT_TRUE(visible(kClue) && visible(kBlossoms) && canTap(kSeed));
  EXPECT_FALSE(visible(CI_map2_3[8]));
  quitAndResume();
  // Resuming puts the character back inside, so the walk to the lab has to be made again.
  goOutside(*this);
  flyTo(*this, {kLab.area});
  enter(kLab);
  EXPECT_TRUE(visible(kClue) && visible(kBlossoms) && canTap(kSeed));
  collect(kSeed);

  comeAgain(kLab);
  EXPECT_FALSE(visible(CI_map2_3[13]));
  // The seed has been collected, so watering again may show the clue but must not offer the seed a
  // second time.
  tapAndWait({kPlanter});
  EXPECT_TRUE(visible(kClue));
  EXPECT_FALSE(canTap(kSeed));
}

TEST_F(VisitsTest, DewyWatersThePlanterInTheDecorationsSheHas) {
  State progress = poweredModule(3);
  progress.flag_Item04 = progress.flag_Item04_Deco1 = progress.flag_Item04_Deco3 = true;
  startAt(kLab, progress);
  enter(kLab);
  tapAndWait({"PushButton_CI_Map2_LabM_Use04"}, 500ms);
  // Decorations 1 and 3 are owned and light elements 14 and 16; element 15 between them must stay
  // dark.
  EXPECT_TRUE(visible(CI_map2_3[14]) && visible(CI_map2_3[16]));
  EXPECT_FALSE(visible(CI_map2_3[15]));
}

TEST_F(VisitsTest, TheFourthCompanionTurnsUpInTheRocketOnceTheThirdHasHelped) {
  constexpr auto kCompanion = "PushButton_CI_Map2_Rocket_Item04_Get";
  constexpr Element kWaitsForOlly{"dewyWaitsForOlly"};
  startAt(kRocket, poweredModule(2));
  enter(kRocket);
  EXPECT_FALSE(canTap(kCompanion));
  EXPECT_TRUE(visible(kWaitsForOlly)) << "the empty swing says whom Dewy waits for";
  // Set while the close-up is open; the companion is looked for only after coming again.
  state().flag_Use03 = true;
  comeAgain(kRocket);
  EXPECT_FALSE(visible(kWaitsForOlly));
  tapAndWait({kCompanion, "PushButton_Close_ItemsCI"});
  EXPECT_TRUE(saved().flag_Item04);
  comeAgain(kRocket);
  EXPECT_FALSE(canTap(kCompanion));
}

TEST_F(VisitsTest, TheBaseGivesUpTheCoreModuleAndLaterShowsItsPaper) {
  constexpr auto kPaper = "PushButton_CI_Map2_CoreM_Que15";
  startAt(kBase, poweredModule(2));
  enter(kBase);
  EXPECT_FALSE(canTap(kPaper));
  collect("PushButton_CI_Map2_Deb_CoreM1");
  EXPECT_FALSE(visible(map2_9[4]));

  // The paper needs the higher power level, and the base is entered anew to show it.
  state().PU_Level = 3;
  comeAgain(kBase);
  EXPECT_FALSE(visible(CI_map2_9[6]));
  tapAndWait({kPaper});
  EXPECT_TRUE(visible(CI_map2_9[10]));
  EXPECT_EQ(buttons().size(), 1u) << "only the paper's close button";
  tapAndWait({"PushButton_Close_CI_Map2_9"});
  EXPECT_TRUE(canTap(kBase.back) && canTap(kPaper));
}

TEST_F(VisitsTest, TheCoreModuleMakesFriendsThenAsksForItsCodeThenOpens) {
  constexpr auto kLastLock = "PushButton_CI_Map2_Cockpit_Ans15";
  startAt(kCockpit, coreModulePowered());
  // The first tap earns the friend and the second asks for the code. Neither opens the cockpit, so
  // enter is used only after lock 14 is solved.
  tapAndWait({kCockpit.button});
  EXPECT_TRUE(state().flag_Item05 && visible(CI_Items[51]));
  tapAndWait({"PushButton_Close_ItemsCI", kCockpit.button});
  EXPECT_TRUE(state().Hint_Ans14);
  solveLock(*this, 14);

  enter(kCockpit);
  EXPECT_TRUE(shown(map2_SAM[18]) && !shown(map2_SAM[17])) << "the door has shut again";
  EXPECT_FALSE(visible(CI_map2_8[8]));
  tapAndWait({kLastLock});
  solveLock(*this, 15);
  // The solved lock is checked on a new visit, where element 8 has taken the place of element 7.
  comeAgain(kCockpit);
  EXPECT_FALSE(canTap(kLastLock) || visible(CI_map2_8[7]));
  EXPECT_TRUE(visible(CI_map2_8[8]));
}

TEST_F(VisitsTest, TheAliensGiftAddsThirtyMovesOrFillsTheCounter) {
  meetAlien(false);
  // Below 40 the gift adds 30, so 39 becomes 69. From 40 on it fills the counter to 99, so 40 does
  // not become 70.
  for (const auto& [before, after] : {std::pair{0, 30}, {39, 69}, {40, 99}, {99, 99}}) {
    SCOPED_TRACE(before);
    state().ActivityLimit = before;
    takeEvents();
    tapAndWait({kAlien}, 500ms);
    // Half a second after the tap the monitor still shows the old count; the new one is due by a
    // full second.
    EXPECT_EQ(text(CI_EVA_EMUnit_ActivityLimit), std::to_string(before));
    wait(500ms);
    EXPECT_EQ(text(CI_EVA_EMUnit_ActivityLimit), std::to_string(after));
    EXPECT_EQ(text(Map2_Cha_ActivityLimit), std::to_string(after));
    // The sound belongs to a full counter: once when the result is 99, otherwise not at all.
    EXPECT_THAT(happened(EventKind::Sound), Contains("SE_UI[5]").Times(after == 99 ? 1 : 0));
    EXPECT_FALSE(state().Special_AlianGift);
    tapAndWait({"PushButton_Close_EMUnitMonitor"});
  }
}

TEST_F(VisitsTest, TheGiftEndsTheAlarmOfACharacterWithNoMovesLeft) {
  meetAlien(false);
  tapAndWait({kUfo.back}, 2s);
  state().ActivityLimit = 2;
  // Out to area 2 and back to 1 spends both moves, so the character is at the UFO with none left
  // when the alarm is checked.
  flyTo(*this, {2, 1});
  ASSERT_TRUE(visible(kOutOfMovesOverlay));
  tapAndWait({kUfo.button}, 5s);
  tapAndWait({kAlien});
  EXPECT_TRUE(visible(CI_Cha_EMUnit[11]) && !visible(CI_Cha_EMUnit[12]));
  EXPECT_FALSE(visible(kOutOfMovesOverlay));
}

TEST_F(VisitsTest, AGiftPaidIndoorsOffersNoSecondWayIn) {
  startWith(poweredModule(3));
  goOutside(*this);
  comeInside(*this);
  // A gift still owed is planted by hand while the character is inside, and closing the hint is
  // what brings up the monitor.
  state().Special_AlianGift = true;
  tapAndWait({"PushButton_UI_Item04OFF", "PushButton_ADCheck_Hints", "PushButton_Close_CI_Hint"});
  ASSERT_TRUE(canTap("PushButton_Close_EMUnitMonitor"));
  // The monitor can also offer the way back into the module, which would make no sense to a
  // character already there.
  EXPECT_FALSE(canTap("PushButton_CI_EMUnit_BackModule"));
}

TEST_F(VisitsTest, WithAdvertsOnTheGiftIsPaidOnlyForAWatchedAdvert) {
  constexpr auto kWatch = "PushButton_CI_Map2_AlianCheck_Yes";
  meetAlien(true);
  state().ActivityLimit = 5;
  tapAndWait({kAlien, "PushButton_CI_Map2_AlianCheck_Back"});
  EXPECT_FALSE(state().Special_AlianGift);

  tapAndWait({kAlien, kWatch, "CloseAdvert"});
  EXPECT_EQ(state().ActivityLimit, 5);
  // The flag marks a gift that is owed but not yet added, which is why the count above is still 5.
  EXPECT_TRUE(state().Special_AlianGift);

  tapAndWait({kAlien, kWatch, "CloseAdvert"}, 4s);
  // 5 + 30, a single gift, although an advert was watched twice; two gifts would have made 65.
  EXPECT_EQ(state().ActivityLimit, 35);
  EXPECT_FALSE(visible(CI_map2_1[10]));
}

}  // namespace
}  // namespace perigee
