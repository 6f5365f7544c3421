/*
 * Checks the module's numbered locks: how their dials turn, when they open, what they reward and
 * how their clues are marked as done. Most tests open a lock's panel directly, turn its dials or
 * call its debug handler, let the clock run, and then read the state, the saved progress or the
 * log of events. Pictures are compared by address, so a symbol on a dial can be matched with the
 * one on an answer page. Lock numbers count from 1 while the flag families and kLocks count from
 * 0, hence the "lock - 1" in many places.
 */
#include <algorithm>
#include <set>

#include "core/flag_families.h"
#include "support/dials.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

/// Where the scene shows a lock's clue: a close-up or page, or what opens one in a room or a visit. Each holds a done
/// seal of that lock. The monitor's questions leave it once solved, and lock 01's and 07's pages close for good.
struct CluePlace {
  int lock;
  Element place;
};

constexpr Element kWindowViews = BGPanelCtrl[8];
constexpr Element kPowerWall = BGPanelCtrl[1];
constexpr Element kEvaWall = BGPanelCtrl[2];
constexpr Element kLifeWall = BGPanelCtrl[4];

// A lock has one row for each of its places, so a clue shown in a new place needs a row of its
// own. The table is read in one direction: each row must have a seal, but a seal without a row
// goes unnoticed.
constexpr CluePlace kCluePlaces[] = {
    {1, {"CI_Ans01", 1}}, {2, CI_map1_W[2]},    {2, kWindowViews},   {3, CI_map1_W[3]},   {3, kWindowViews},
    {4, CI_map1_W[4]},    {4, kWindowViews},    {5, CI_map1_2[23]},  {6, CI_map1_4[67]},  {6, CI_map1_4[68]},
    {6, map1_4[75]},      {7, {"CI_Ans07", 1}}, {8, CI_map1_2[27]},  {9, CI_map1_2[19]},  {9, kEvaWall},
    {10, CI_map1_4[35]},  {10, kLifeWall},      {11, CI_map1_4[66]}, {11, map1_4[89]},    {12, CI_map1_3[15]},
    {12, map1_3[65]},     {13, map1_1[51]},     {13, map1_1[52]},    {13, map1_1[53]},    {13, map1_1[54]},
    {13, map1_1[55]},     {13, map1_1[56]},     {13, map1_1[57]},    {13, map1_1[58]},    {14, CI_map1_2[32]},
    {15, CI_map2_3[10]},  {15, CI_map1_1[14]},  {15, kPowerWall},    {15, CI_map2_9[10]}, {15, CI_map2_9[7]},
};

// Climbs from the object through its parents to the root. An object counts as being within itself.
bool isWithin(const SceneObject& object, const SceneObject& place) {
  for (const SceneObject* step = &object; step != nullptr; step = step->parent) {
    if (step == &place) return true;
  }
  return false;
}

class Locks : public GameTest {
 protected:
  // Tests that need power or solved locks call startWith again, which replaces this progress.
  void SetUp() override { startWith(litModule()); }

  void open(int lock) {
    openLock(game(), lock);
    wait(500ms);
    // Forgets the sounds of the opening, so that a test's log begins with the dials.
    takeEvents();
  }

  const Picture* symbolOn(int lock, int dial) {
    return engine().scene().object({numbered("Ans", lock, "button_0"), dial}).picture;
  }

  /// From left to right.
  std::vector<const Picture*> symbolsOnAnswerPage(int lock) {
    std::vector<const Picture*> symbols;
    // This array is indexed by the lock's own number, not by the number less one.
    engine().scene().object(AnswerCI_Ans[lock]).forEach([&symbols](const SceneObject& object) {
      if (object.name == "code_symbol") symbols.push_back(object.picture);
    });
    return symbols;
  }

  void turnTo(int lock, int dial, const Picture* symbol) {
    // The limit of ten taps keeps a symbol that the dial lacks from looping forever; the test then
    // fails because the lock stays shut.
    for (int turn = 0; turn < 10 && symbolOn(lock, dial) != symbol; ++turn) tap(dialHandler(lock, dial));
  }

  /// The seals that the lock stamps on its clues' emblems.
  std::vector<const SceneObject*> sealsOf(int lock) {
    std::vector<const SceneObject*> seals;
    for (const SceneObject::Follower& follower : engine().scene().object(lockPanel(lock)[5]).followers) {
      if (follower.object->name == "done_seal") seals.push_back(follower.object);
    }
    return seals;
  }

  /// Each seal shows for as long as its lock is solved.
  void expectSealsAsTheLocksAre() {
    for (int lock = 1; lock <= kLockCount; ++lock) {
      SCOPED_TRACE(lock);
      // Reads the seal's own switch and not visible(), since the page that holds the seal may be
      // closed.
      for (const SceneObject* seal : sealsOf(lock)) EXPECT_EQ(seal->shown, state().*kLockSolvedFlags[lock - 1]);
    }
  }
};

// Takes the answer from the pictures on the answer page and not from kLocks, so a page that
// disagrees with the lock's code fails here. The locks are solved in order within one run, and the
// tier counts below depend on that.
TEST_F(Locks, EachOpensToTheSymbolsOfItsAnswerPageAndCountsInItsTier) {
  for (int lock = 1; lock <= kLockCount; ++lock) {
    SCOPED_TRACE(lock);
    open(lock);
    int dial = 0;
    for (const Picture* symbol : symbolsOnAnswerPage(lock)) turnTo(lock, dial++, symbol);
    wait(600ms);
    EXPECT_TRUE(visible(lockPanel(lock)[5]));
    EXPECT_FALSE(canTap(dialHandler(lock, 0)));
    EXPECT_FALSE(state().*kLockHintFlags[lock - 1]);

    // Reads the progress as saved, which shows that solving a lock also writes the save.
    const State progress = saved();
    EXPECT_TRUE(progress.*kLockSolvedFlags[lock - 1]);
    // Four locks fill a tier. After lock 6 the counts are clamp(6) = 4, clamp(2) = 2, clamp(-2) =
    // 0 and clamp(-6) = 0.
    const auto inTier = [lock](int tier) { return std::clamp(lock - 4 * tier, 0, 4); };
    EXPECT_THAT((std::array{progress.PowLv0_Flo, progress.PowLv1_Flo, progress.PowLv2_Flo, progress.PowLv3_Flo}),
                ElementsAre(inTier(0), inTier(1), inTier(2), inTier(3)));
    wait(6s);
    EXPECT_FALSE(visible(lockPanel(lock)[0]));
  }
}

TEST_F(Locks, ADialShowsEverySymbolOnceAndComesBackToTheFirst) {
  for (const Lock& lock : kLocks) {
    SCOPED_TRACE(lock.number);
    open(lock.number);
    const Picture* first = symbolOn(lock.number, 0);
    std::set<const Picture*> seen;
    for (int turn = 0; turn < lock.symbolCount; ++turn) {
      // Turning before recording means that the last tap has to bring back the first symbol; the
      // set then holds symbolCount pictures only if none repeats.
      tap(dialHandler(lock.number, 0));
      seen.insert(symbolOn(lock.number, 0));
    }
    EXPECT_EQ(seen.size(), lock.symbolCount);
    EXPECT_EQ(symbolOn(lock.number, 0), first);
    EXPECT_THAT(happened(EventKind::Sound),
                testing::Each(lock.number >= 2 && lock.number <= 5 ? "SE_UI[13]" : "SE_UI[19]"));
    tap("PushButton_Close_AnsCI");
  }
}

TEST_F(Locks, TurningPastTheCodeDoesNotOpenButComingRoundAgainDoes) {
  open(1);
  turnDials(*this, 1, kLocks[0].code);
  // Short enough that the lock has not opened yet. The extra turn after it spoils the code, and
  // the lock must still be shut 2 s later.
  wait(400ms);
  turnDials(*this, 1, {1});
  wait(2s);
  EXPECT_FALSE(state().flag_Ans01);

  // With the extra turn this makes 1 + 9 = 10 turns, one full round, so the first dial stands at
  // its code again.
  turnDials(*this, 1, {9});
  wait(500ms);
  EXPECT_TRUE(state().flag_Ans01);
}

TEST_F(Locks, HandlersBeyondTheDialsOnlyClick) {
  open(1);
  // Lock 1 has handlers for dials 3 to 9 without dials to turn. Calling these seven must give
  // seven clicks and leave the code intact, as the solve afterwards shows.
  for (std::size_t dial = 3; dial < 10; ++dial) call(dialHandler(1, dial));
  EXPECT_EQ(happened(EventKind::Sound), Names(7, "SE_UI[19]"));
  solveLock(*this, 1);
  EXPECT_TRUE(state().flag_Ans01);
}

TEST_F(Locks, DialsStartAfreshAfterARelaunch) {
  open(6);
  // Leaves the dials part-way, so positions carried over the relaunch would upset the solve that
  // follows.
  turnDials(*this, 6, {1, 2, 3, 4});
  quitAndResume();
  open(6);
  solveLock(*this, 6);
  EXPECT_TRUE(state().flag_Ans06);
}

TEST_F(Locks, ASolvedLockIsNotSolvedAgain) {
  open(6);
  turnDials(*this, 6, kLocks[5].code);
  turnDials(*this, 6, {8});  // a full turn: now two solve steps are pending
  wait(3s);
  EXPECT_THAT(happened(EventKind::Step), testing::Contains("CorrectAns06_01").Times(1));

  // Lock 6 is solved by now, so the debug handler must have no effect: no events, and its tier
  // still counts one.
  call("PushButton_Ans06_DebugCorrect");
  wait(3s);
  EXPECT_THAT(takeEvents(), IsEmpty());
  EXPECT_EQ(state().PowLv1_Flo, 1);
}

// The rows together cover locks 1 to 15, solved one after another in the same run. Locks that
// share a row share the timing of their reward.
TEST_F(Locks, RewardsKeepTheirTimeAndHandControlBack) {
  struct Case {
    std::vector<int> locks;
    /// After the success sound and the closing of the panel.
    Names sounds;
    // Whether the reward keeps the player from tapping while it plays.
    bool blocks = false;
  };
  const Case cases[] = {
      {{2, 3}, {"2000 SE_UI[13]", "2000 SE_UI[6]"}, true},
      {{4}, {"2500 SE_UI[13]", "2500 SE_UI[6]"}, true},
      {{5, 8}, {"1500 SE_UI[6]", "1500 SE_BG[4]", "3500 SE_UI[3]", "3500 SE_BG[31]", "5400 SE_UI[9]"}, true},
      {{6, 7, 11, 12, 13, 15}, {"1500 SE_UI[6]"}},
      {{9, 10}, {"1500 SE_UI[6]", "1500 SE_BG[4]"}, true},
      {{14}, {"1500 SE_BG[2]", "2000 SE_UI[6]"}},
      {{1}, {"2000 SE_UI[6]"}},
  };
  const auto blocked = [this] { return shown(kPanelBlocker) || shown(kRoomBlocker); };
  for (const auto& [locks, sounds, blocks] : cases) {
    Names expected{"0 SE_UI[4]", "1000 SE_UI[3]"};
    expected.insert(expected.end(), sounds.begin(), sounds.end());
    for (const int lock : locks) {
      SCOPED_TRACE(lock);
      const Milliseconds start = engine().now();
      call(numbered("PushButton_Ans", lock, "_DebugCorrect"));
      // Falls after the success sounds at 0 and 1000 ms and before the earliest reward cue at 1500
      // ms.
      wait(1200ms);
      EXPECT_EQ(blocked(), blocks);
      // Brings the total to 6200 ms, past the latest cue at 5400 ms, so control must be back with
      // the player.
      wait(5s);
      EXPECT_THAT(timeline(EventKind::Sound, start), testing::IsSupersetOf(expected));
      EXPECT_FALSE(blocked());
      EXPECT_TRUE(shown(kModuleArrows));
    }
  }
  EXPECT_TRUE(state().flag_Item01_OnOff && state().Flag1_TopArm_ON && state().Flag1_UnderJoint_ON &&
              state().Flag1_CoreM_HatchOpen);
  EXPECT_TRUE(visible(CI_Items[12]));
}

TEST_F(Locks, EveryClueIsStampedDoneFromTheMomentItsLockOpensAndAfterARelaunch) {
  for (const auto& [lock, place] : kCluePlaces) {
    SCOPED_TRACE(place.name());
    const SceneObject& where = engine().scene().object(place);
    EXPECT_TRUE(
        std::ranges::any_of(sealsOf(lock), [&where](const SceneObject* seal) { return isWithin(*seal, where); }));
  }

  startWith(poweredModule(2));
  expectSealsAsTheLocksAre();
  open(9);
  solveLock(*this, 9);
  expectSealsAsTheLocksAre();
  // all_of also holds for an empty list, but the table check above has shown that lock 9 has
  // seals.
  EXPECT_TRUE(std::ranges::all_of(sealsOf(9), &SceneObject::shown));
  quitAndResume();
  expectSealsAsTheLocksAre();
  EXPECT_TRUE(std::ranges::all_of(sealsOf(9), &SceneObject::shown));
}

TEST_F(Locks, APlayerSeesTheSealOnTheClueOfAnOpenLockButNotOnTheNextOne) {
  startWith(poweredModule(1));
  tapAndWait({"PushButton_MapMove_Down", "PushButton_Map1_W_Que02"}, 3s);
  const auto sealShown = [this](Element clue) {
    bool found = false;
    // Here visible() is wanted, because the player has the page open and must really see the seal.
    engine().scene().object(clue).forEach(
        [&found](const SceneObject& object) { found = found || (object.name == "done_seal" && object.visible()); });
    return found;
  };
  EXPECT_TRUE(visible(CI_map1_W[2]) && sealShown(CI_map1_W[2]));
  tapAndWait({"PushButton_Close_CI_Map1_W", "PushButton_MapMove_Up", "PushButton_MapMove_Right"}, 3s);
  tapAndWait({"PushButton_map1_2_Que09"});
  EXPECT_TRUE(visible(CI_map1_2[19]));
  EXPECT_FALSE(sealShown(CI_map1_2[19]));
}

TEST_F(Locks, TheUnitsLocksAreOpenedFromTheirWallsAndGoOnceSolved) {
  struct Case {
    int lock;
    std::string_view opener;
    std::string_view unitButton;
  };
  startWith(poweredModule(0));
  // The order follows the walls: one move to the right per case leads from wall 1 to walls 2, 3
  // and 4.
  for (const auto& [lock, opener, unitButton] :
       {Case{2, "PushButton_map1_2_Ans02", "PushButton_Map1_2_EVAMonitor"},
        Case{3, "PushButton_map1_3_Ans03", "PushButton_Map1_3_CareCapsule01"},
        Case{4, "PushButton_map1_4_Ans04", "PushButton_Map1_4_MealCubeMaker"}}) {
    SCOPED_TRACE(lock);
    tapAndWait({"PushButton_MapMove_Right"}, 3s);
    EXPECT_FALSE(canTap(unitButton));
    tapAndWait({opener});
    EXPECT_TRUE(state().*kLockHintFlags[lock - 1]);
    solveLock(*this, lock);
    EXPECT_FALSE(canTap(opener));
    EXPECT_TRUE(canTap(unitButton));
  }
}

}  // namespace
}  // namespace perigee
