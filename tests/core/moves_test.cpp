/*
 * Tests moving between the views, what each view shows, and the comments that speak of the next
 * step out of the dark. Times are game time, moved on by wait, so exact moments in a slide can be
 * checked. The comment tests use CI_Comment[1] to tell whether a comment is up at all, and the
 * higher entries to tell which one. MovesTest supplies the move itself and a measure of how much a
 * comment covers.
 */
#include "core/flag_families.h"
#include "core/floating_parts.h"
#include "core/scene_names.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::ElementsAre;

/// Where an object is drawn now, clips and all.
Transform onScreen(const SceneObject& object) {
  // Works up to the root, whose outer transform is that of a default Placement, and nests each
  // object's own transform on the way back.
  const Transform outer = object.parent == nullptr ? Placement{}.transform : onScreen(*object.parent);
  return outer.nest(object.transform());
}

// Without the check, a rectangle with two negative sides would count as a positive area.
float areaOf(const Rect& rect) { return rect.empty() ? 0 : rect.width() * rect.height(); }

class MovesTest : public GameTest {
 protected:
  // The wait is as long as a move takes, so the returned number is that of the view arrived at.
  int go(const std::string& direction) {
    tapAndWait({"PushButton_MapMove_" + direction}, 500ms);
    return state().MapNo;
  }

  /// A comment may overlap the edge of a button, but hides none of them.
  void expectAllInView(Element comment) {
    constexpr float kMostHidden = 0.1F;
    SCOPED_TRACE(comment.name());
    ASSERT_TRUE(visible(comment));
    // The result is not used. The call is made for its effect on the objects measured below.
    engine().scene().posedRoot();
    std::vector<Rect> drawn;
    engine().scene().object(comment).forEach([&](const SceneObject& part) {
      if (part.picture != nullptr && part.visible()) drawn.push_back(onScreen(part).bounds(part.extent()));
    });
    for (const ReachableButton& button : buttons()) {
      const Rect area = Rect::around(button.point, button.size);
      float hidden = 0;
      // Overlaps are added up, so a spot under two pictures counts twice and the measure errs on
      // the strict side. On a button of 100 by 100, 1000 may be hidden, and two pictures covering
      // the same 600 already fail with 1200.
      for (const Rect& picture : drawn) hidden += areaOf(area.intersect(picture));
      EXPECT_LE(hidden, kMostHidden * areaOf(area)) << button.object->handlers.front();
    }
  }
};

// Views 1 to 4 are the walls, 5 to 8 lie below them and 10 to 13 above, so no view is numbered 9.
// Going right from wall 4 gives 4 % 4 + 1 = 1, which is where the last loop starts going left.
TEST_F(MovesTest, ArrowsLeadThroughAllTwelveViewsAndRoundBothWays) {
  resume();
  for (int wall = 1; wall <= 4; ++wall) {
    EXPECT_EQ(go("Up"), wall + 9);
    EXPECT_FALSE(canTap("PushButton_MapMove_Left") || canTap("PushButton_MapMove_Up"));
    EXPECT_EQ(go("Down"), wall);
    EXPECT_EQ(go("Down"), wall + 4);
    EXPECT_FALSE(canTap("PushButton_MapMove_Right") || canTap("PushButton_MapMove_Down"));
    EXPECT_EQ(go("Up"), wall);
    EXPECT_EQ(go("Right"), wall % 4 + 1);
  }
  for (const int wall : {4, 3, 2, 1}) EXPECT_EQ(go("Left"), wall);
}

TEST_F(MovesTest, AMoveTakesHalfASecondAndNoSecondPress) {
  startWith(litModule());
  const Milliseconds start = engine().now();
  tap("PushButton_MapMove_Left");
  EXPECT_FALSE(canTap("PushButton_MapMove_Left"));
  wait(300ms);
  // call runs the handler although the button cannot be tapped, so the handler itself must refuse.
  // The timeline then holds the two steps of the first move and no more.
  call("PushButton_MapMove_Right");
  wait(2s);
  EXPECT_THAT(timeline(EventKind::Step, start), ElementsAre("200 MapFlagOFF", "500 inMap1_1_Left01"));
}

TEST_F(MovesTest, NeitherRoomTakesATapWhileTheViewSlides) {
  constexpr auto kGoOutside = "PushButton_Map1_H_GoEVA01";
  resume();
  // Stops 50 ms short of the end of the slide, when the new view must still refuse taps. On the
  // way back the old view must refuse them 50 ms after the press.
  tapAndWait({"PushButton_MapMove_Up"}, 450ms);
  EXPECT_FALSE(canTap(kGoOutside));
  wait(50ms);
  EXPECT_TRUE(canTap(kGoOutside));
  tapAndWait({"PushButton_MapMove_Down"}, 50ms);
  EXPECT_FALSE(canTap(kGoOutside));
}

TEST_F(MovesTest, CompleteCompanionsGatherAtTheWindowOnly) {
  startWith({.flag_Item01_Cha1 = true, .flag_Item03_Cha3 = true});
  go("Down");
  EXPECT_TRUE(visible(map1_W[15]) && visible(map1_W[17]));
  // The companions not completed stay away even in the view where the others gather.
  EXPECT_FALSE(shown(map1_W[16]) || shown(map1_W[18]));
  go("Up");
  EXPECT_FALSE(shown(map1_W[15]));
}

TEST_F(MovesTest, EachPartIsLooseOrMountedByItsOwnFlag) {
  for (const FloatingPart* secured : kFloatingParts) {
    State progress = litModule();
    // One game for each part, with only that part secured, shows that no flag moves another part's
    // pictures.
    progress.*secured->secured = true;
    startWith(progress);
    for (const FloatingPart* part : kFloatingParts) {
      EXPECT_EQ(visible(part->button), part != secured) << part->button.name();
      // A part without a mounted picture passes. For the others the picture must be there exactly
      // when the part is the secured one.
      EXPECT_TRUE(!part->mounted || visible(*part->mounted) == (part == secured)) << part->button.name();
    }
  }
}

TEST_F(MovesTest, TheCommentOnTheDarkIsMadeOnce) {
  resume();
  wait(100ms);
  EXPECT_TRUE(visible(CI_Comment[1]));
  wait(3s);
  EXPECT_FALSE(visible(CI_Comment[1]));
  go("Left");
  go("Right");
  wait(2500ms);
  EXPECT_FALSE(visible(CI_Comment[1]));
}

// Each comment is also seen to hide nothing that can be tapped. A comment still asking for a switch goes as the switch
// is pressed.
TEST_F(MovesTest, EachStepOutOfTheDarkIsCommentedOnOnceMore) {
  resume();
  wait(100ms);
  expectAllInView(CI_Comment[11]);
  tap("PushButton_Map1_1_MM_PowerON");
  EXPECT_FALSE(visible(CI_Comment[1]));
  wait(3100ms);
  EXPECT_TRUE(visible(CI_Comment[12]) && !visible(CI_Comment[11]));
  expectAllInView(CI_Comment[12]);
  wait(3s);
  EXPECT_FALSE(visible(CI_Comment[1]));

  go("Up");
  wait(400ms);
  expectAllInView(CI_Comment[22]);
  wait(3s);
  // The paddles are set directly and the check is called by hand, in place of tapping each one.
  for (const Flag paddle : kSystemPaddleFlags) state().*paddle = true;
  call("PowOffDeb_AllCheck");
  go("Down");
  wait(2s);
  expectAllInView(CI_Comment[13]);
  wait(3s);
  go("Up");
  wait(400ms);
  expectAllInView(CI_Comment[23]);

  wait(3s);
  go("Down");
  // With the flag cleared the comment can be made again, so that the light switch has one to take
  // away.
  state().flag_Comm01 = false;
  call("CI_Comm01_Disp_1");
  EXPECT_TRUE(visible(CI_Comment[13]));
  tap("PushButton_Map1_1_MM_LightON01");
  EXPECT_FALSE(visible(CI_Comment[1]));
  wait(1500ms);
  ASSERT_TRUE(canTap("PushButton_Map1_1_FloatLvMonitor01"));
  EXPECT_FALSE(visible(CI_Comment[1]));
  wait(1500ms);
  EXPECT_FALSE(visible(CI_Comment[1]));
}

// The power unit's comment comes a moment after the wall is shown. A player quicker than that has taken the step that
// it would speak of, so it waits for the news of the next step or, once the light is on, says nothing.
TEST_F(MovesTest, NoCommentSpeaksOfAStepAlreadyTaken) {
  const auto tapAtOnce = [this](std::string_view button) {
    relaunch();
    // Steps of 10 ms find the button almost as soon as it can be tapped, before the comment is
    // due.
    load(kGameScene);
    while (!canTap(button)) wait(10ms);
    tap(button);
  };
  tapAtOnce("PushButton_Map1_1_MM_PowerON");
  wait(1500ms);
  EXPECT_FALSE(visible(CI_Comment[1]));
  wait(1600ms);
  // The comment skips the step already taken (11) and speaks of the next (12).
  EXPECT_TRUE(visible(CI_Comment[12]) && !visible(CI_Comment[11]));

  State progress;
  progress.Flag1_SysPow_Start = progress.Flag1_PowOFF_AllAttach = true;
  for (const Flag paddle : kSystemPaddleFlags) progress.*paddle = true;
  // Written before the relaunch in tapAtOnce, since the load that follows reads it.
  SaveFile(saveFile(), engine().journal()).write(savedFields(progress));
  tapAtOnce("PushButton_Map1_1_MM_LightON01");
  // Looks once a second for 5 s, well past the 3.1 s by which the first case has its comment.
  for (int second = 0; second < 5; ++second) {
    wait(1s);
    EXPECT_FALSE(visible(CI_Comment[1]));
  }
}

}  // namespace
}  // namespace perigee
