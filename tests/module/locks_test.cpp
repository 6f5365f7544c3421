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

class Locks : public GameTest {
 protected:
  void SetUp() override { startWith(litModule()); }

  void open(int lock) {
    openLock(game(), lock);
    wait(500ms);
    takeEvents();
  }

  const Picture* symbolOn(int lock, int dial) {
    return engine().scene().object({numbered("Ans", lock, "button_0"), dial}).picture;
  }

  /// From left to right.
  std::vector<const Picture*> symbolsOnAnswerPage(int lock) {
    std::vector<const Picture*> symbols;
    engine().scene().object(AnswerCI_Ans[lock]).forEach([&symbols](const SceneObject& object) {
      if (object.name == "code_symbol") symbols.push_back(object.picture);
    });
    return symbols;
  }

  void turnTo(int lock, int dial, const Picture* symbol) {
    for (int turn = 0; turn < 10 && symbolOn(lock, dial) != symbol; ++turn) tap(dialHandler(lock, dial));
  }
};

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

    const State progress = saved();
    EXPECT_TRUE(progress.*kLockSolvedFlags[lock - 1]);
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
  wait(400ms);
  turnDials(*this, 1, {1});
  wait(2s);
  EXPECT_FALSE(state().flag_Ans01);

  turnDials(*this, 1, {9});
  wait(500ms);
  EXPECT_TRUE(state().flag_Ans01);
}

TEST_F(Locks, HandlersBeyondTheDialsOnlyClick) {
  open(1);
  for (std::size_t dial = 3; dial < 10; ++dial) call(dialHandler(1, dial));
  EXPECT_EQ(happened(EventKind::Sound), Names(7, "SE_UI[19]"));
  solveLock(*this, 1);
  EXPECT_TRUE(state().flag_Ans01);
}

TEST_F(Locks, DialsStartAfreshAfterARelaunch) {
  open(6);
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

  call("PushButton_Ans06_DebugCorrect");
  wait(3s);
  EXPECT_THAT(takeEvents(), IsEmpty());
  EXPECT_EQ(state().PowLv1_Flo, 1);
}

TEST_F(Locks, RewardsKeepTheirTimeAndHandControlBack) {
  struct Case {
    std::vector<int> locks;
    /// After the success sound and the closing of the panel.
    Names sounds;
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
      wait(1200ms);
      EXPECT_EQ(blocked(), blocks);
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

TEST_F(Locks, TheUnitsLocksAreOpenedFromTheirWallsAndGoOnceSolved) {
  struct Case {
    int lock;
    std::string_view opener;
    std::string_view unitButton;
  };
  startWith(poweredModule(0));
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
