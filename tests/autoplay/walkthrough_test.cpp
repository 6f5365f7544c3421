/*
 * Lets AutoPlayer play whole games by taps and checks the scenes passed through and the galleries
 * opened by each ending. The fixture's Hand drives the fixture's own game. One test records a
 * script on a second Driver and replays it here. Reading the events with happened uses them up, so
 * a later call lists only what came after.
 */
#include <sstream>

#include "autoplay/auto_player.h"
#include "core/flag_families.h"
#include "core/scene_names.h"
#include "playtest/protocol.h"
#include "support/game_test.h"

namespace perigee {
namespace {

using testing::ElementsAre;

// openGalleries has to start at the title and leaves the game scene with the settings open, which
// the first test closes before it goes on to the collection.
class Walkthrough : public GameTest {
 protected:
  /// Goes in from the title, and tells which of the three galleries the settings offer.
  std::vector<bool> openGalleries() {
    tapAndWait({"PushButton_StartGame"}, 15s);
    if (canTap("CloseAdvert")) tap("CloseAdvert");
    tapAndWait({"PushButton_UI_Setting"});
    std::vector<bool> open;
    for (const ElementArray& gallery : {CI_Gallery01, CI_Gallery02, CI_Gallery03}) {
      // The number comes from the answers so far: with none yet it is 1, for the first gallery.
      const std::string button = numbered("PushButton_Gallery", static_cast<int>(open.size()) + 1, "Menu");
      if (canTap(button)) tapAndWait({button});
      open.push_back(visible(gallery[0]));
      // A gallery that did not open has no close button to tap.
      if (open.back()) tapAndWait({"PushButton_Close_CI_Gallery"});
    }
    return open;
  }

  Hand hand{*this};
};

TEST_F(Walkthrough, ANewGameIsPlayedByTapsToThePerfectEndingWithNothingLeftUndone) {
  int mostMoves = 0;
  bool advertPaid = false;
  hand.afterTap = [&](std::string_view handler) {
    if (engine().scene().name() != kGameScene) return;
    mostMoves = std::max(mostMoves, state().ActivityLimit);
    // The highest limit is updated first, so a rise made by this very tap counts, and moves spent
    // later do not undo it. A highest limit of 30 is not enough, 31 is.
    advertPaid |= handler == "CloseAdvert" && mostMoves > 30;
  };
  AutoPlayer(hand, Ending::Perfect).play();

  EXPECT_THAT(happened(EventKind::Scene), ElementsAre(kTitleScene, kGameScene, "End3Scene", kTitleScene));
  EXPECT_TRUE(advertPaid) << "the alien's gift";
  EXPECT_THAT(openGalleries(), ElementsAre(true, true, true));
  EXPECT_TRUE(allSet(state(), kLockSolvedFlags));
  EXPECT_EQ(state().PU_Level, 4);
  tapAndWait({"PushButton_Close_SettingCI", "PushButton_UI_CollectON"});
  EXPECT_EQ(std::ranges::count_if(buttons(),
                                  [](const ReachableButton& button) {
                                    return button.object->handlers.front().starts_with("PushButton_CI_Collect_Debri");
                                  }),
            27);
}

TEST_F(Walkthrough, OneGameGoesOnFromTheGoodEndingToTheGreat) {
  AutoPlayer(hand, Ending::Good).play();
  EXPECT_THAT(happened(EventKind::Scene), ElementsAre(kTitleScene, kGameScene, "End1Scene", kTitleScene));
  EXPECT_THAT(openGalleries(), ElementsAre(true, false, false));

  AutoPlayer(hand, Ending::Great).play();
  // The list begins with the game scene because openGalleries went in from the title after the
  // first list had been read.
  EXPECT_THAT(happened(EventKind::Scene), ElementsAre(kGameScene, "End2Scene", kTitleScene));
}

TEST_F(Walkthrough, ItsScriptTakesAnotherNewGameToTheGreatEnding) {
  Driver other;
  Hand author(other);
  AutoPlayer(author, Ending::Great).play();

  std::istringstream script(author.script());
  std::ostringstream answers;
  // The script is replayed on the fixture's game, which has seen none of the author's taps.
  ASSERT_EQ(converse(*this, script, answers, "walkthrough"), EXIT_SUCCESS);
  EXPECT_THAT(happened(EventKind::Scene), ElementsAre(kTitleScene, kGameScene, "End2Scene", kTitleScene));
  EXPECT_THAT(openGalleries(), ElementsAre(true, true, false));
}

}  // namespace
}  // namespace perigee
