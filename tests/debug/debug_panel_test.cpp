/*
 * Presses the buttons of the debug panel and checks which flags they write. A test calls open
 * first, which loads a State and brings up the panel, and then uses press, which adds the common
 * prefix to the name of a row's button. The row table supplies names and flags, so one loop can go
 * through all rows.
 */
#include "core/lock_panel.h"
#include "debug/debug_rows.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

class DebugPanelTest : public GameTest {
 protected:
  // The debug option makes the panel's button available; without it, open would have nothing to
  // tap.
  DebugPanelTest() : GameTest({.debug = true}) {}

  void open(const State& progress) {
    startWith(progress);
    tapAndWait({"PushButton_CI_Debug"});
  }
  void press(const std::string& button) { tap("PushButton_Xdebug_" + button); }
};

// Uses GameTest directly, because the fixture above would switch debug on.
TEST_F(GameTest, DebugButtonIsAbsentFromAnOrdinaryLaunch) {
  resume();
  EXPECT_FALSE(canTap("PushButton_CI_Debug"));
}

TEST_F(DebugPanelTest, EveryRowGoesRoundItsStatesByTaps) {
  open(litModule());
  ASSERT_EQ(debugRows().size(), 60);
  for (const DebugRow& row : debugRows()) {
    press(row.name + "OFF");
    EXPECT_TRUE(state().*row.flag) << row.name;
    press(row.name + "ON");
    // A row with a third state goes OFF, ON, third state, OFF. Its second press keeps the row's
    // flag and adds the third one, and the extra press clears both. A row with two states is clear
    // again after its second press.
    if (row.third) {
      EXPECT_TRUE(state().*row.flag && state().*row.third->flag) << row.name;
      press(row.name + std::string(row.third->suffix));
      EXPECT_FALSE(state().*row.third->flag) << row.name;
    }
    EXPECT_FALSE(state().*row.flag) << row.name;
  }
  EXPECT_THAT(happened(EventKind::Save), testing::IsEmpty());
}

TEST_F(DebugPanelTest, RowsShowAndWriteTheirOwnFlagsAlone) {
  // flag_Deb_I3Dc3 puts row Collect21 in its ON state, so that is the button to press, and the
  // press sets flag_Item03_Deco3.
  open({.Flag_RecipeCTG06_Get = true, .Flag_RecipeCTG06 = true, .flag_Deb_I3Dc3 = true});
  EXPECT_TRUE(canTap("PushButton_Xdebug_Collect07Check"));
  for (const char* button : {"Collect21ON", "Ans05OFF", "Use03OFF", "Item04OFF"}) press(button);
  EXPECT_TRUE(state().flag_Item03_Deco3 && state().flag_Ans05 && state().flag_Use03);
  // Marking lock 5 as solved from the panel leaves the counter PowLv1_Flo alone.
  EXPECT_EQ(state().PowLv1_Flo, 0);
  tapAndWait({"PushButton_Close_DebugCI"}, 100ms);
  EXPECT_TRUE(canTap("PushButton_UI_Item04ON"));
}

TEST_F(DebugPanelTest, ExitRowsChooseOneGradeAndItsBadge) {
  open({.Good_Exit = true, .Perfect_Exit = true});
  press("Exit02OFF");
  EXPECT_TRUE(state().Great_Exit && shown(UpperUI[3]));
  EXPECT_FALSE(state().Good_Exit || state().Perfect_Exit || shown(UpperUI[4]));
  press("Exit02ON");
  EXPECT_FALSE(shown(UpperUI[3]));
}

TEST_F(DebugPanelTest, SolveSwitchPutsAButtonOnEveryLock) {
  open(poweredModule(0));
  press("CorrectAnsButtonOFF");
  tap("PushButton_Close_DebugCI");
  for (int lock = 1; lock <= kLockCount; ++lock) {
    openLock(game(), lock);
    EXPECT_TRUE(canTap(numbered("PushButton_Ans", lock, "_DebugCorrect"))) << lock;
    // Closes this lock before the next one opens, so the button found belongs to the lock under
    // test.
    call("PushButton_Close_AnsCI");
  }
}

}  // namespace
}  // namespace perigee
