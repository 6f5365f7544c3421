/*
 * Looks out of the window from a chosen wall and checks what can be taken, read or seen there.
 * Each test picks a wall and a state, turns down to the window, and then works with the floating
 * companion or the three papers.
 */
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

constexpr std::string_view kTakeItem = "PushButton_Map1_W_Item01_Get";

class Window : public GameTest {
 protected:
  void lookOutFrom(int wall, State progress) {
    progress.MapNo = wall;
    startWith(progress);
    tapAndWait({"PushButton_MapMove_Down"});
  }

  // The result of posedRoot() is dropped: it is called for its effect on the poses, one of which
  // is read next.
  float turnOf(Element element) {
    engine().scene().posedRoot();
    return engine().scene().object(element).pose.rotation;
  }
};

TEST_F(Window, NothingCanBeTakenOrReadInTheDark) {
  lookOutFrom(1, {});
  EXPECT_TRUE(visible(map1_W[6]));
  EXPECT_FALSE(canTap(kTakeItem));
  EXPECT_FALSE(canTap("PushButton_Map1_W_Que02"));
}

TEST_F(Window, TheFirstCompanionIsTakenOnceAndPresented) {
  lookOutFrom(3, litModule());
  // One millisecond short of 300: the companion has already left the window, but its page is not
  // up yet.
  tapAndWait({kTakeItem}, 299ms);
  EXPECT_FALSE(visible(map1_W[6]));
  EXPECT_FALSE(visible(CI_Items[0]));
  wait(1ms);
  EXPECT_TRUE(visible(CI_Items[11]));

  tapAndWait({"PushButton_Close_ItemsCI"});
  lookOutFrom(1, saved());
  EXPECT_FALSE(visible(map1_W[6]));
}

TEST_F(Window, EveryPaperOpensFromEveryWallTurnedAsTheWindowIs) {
  for (int wall = 1; wall <= 4; ++wall) {
    SCOPED_TRACE(wall);
    lookOutFrom(wall, litModule());
    // A quarter turn back per wall: wall 1 gives 0, wall 3 gives -180.
    EXPECT_FLOAT_EQ(turnOf(map1_W[1]), -90.0F * static_cast<float>(wall - 1));
    for (const int lock : {2, 3, 4}) {
      tapAndWait({numbered("PushButton_Map1_W_Que", lock)});
      for (const int paper : {2, 3, 4}) EXPECT_EQ(visible(CI_map1_W[paper]), paper == lock);
      EXPECT_FLOAT_EQ(turnOf(CI_map1_W[1]), turnOf(map1_W[1]));
      tapAndWait({"PushButton_Close_CI_Map1_W"});
    }
  }
}

}  // namespace
}  // namespace perigee
