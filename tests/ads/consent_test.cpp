/*
 * Checks what the advert partners are told of the player's consent and in what order, when the
 * form is asked, and how an answer lasts from one launch to the next.
 */
#include "core/scene_names.h"
#include "platform/offline_consent.h"
#include "support/game_test.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ConsentTest : public GameTest {
 protected:
  // Looked up on each call, because a relaunch starts a new list of notes.
  const std::vector<std::string>& told() { return engine().find<OfflinePartners>()->notes(); }
};

TEST_F(ConsentTest, NetworksHearOfConsentOnlyOnceItIsGiven) {
  tap("ConsentAccept");
  // The cautious values must come before the start, and the player's consent is passed on after
  // it.
  EXPECT_THAT(told(), ElementsAre("has-user-consent false", "do-not-sell true", "GDPR v1.0.0 false", "CCPA true",
                                  StartsWith("start"), "has-user-consent true", "GDPR v1.0.0 true"));
  relaunch();
  EXPECT_FALSE(canTap("ConsentAccept"));
  EXPECT_EQ(told().front(), "has-user-consent true");
}

TEST_F(ConsentTest, ARefusalIsPassedOnAndOutlastsARestart) {
  tap("ConsentRefuse");
  EXPECT_EQ(told().back(), "GDPR v1.0.0 false");
  // No save file exists yet, so the refusal that outlasts the relaunch has to be kept apart from
  // it.
  EXPECT_FALSE(exists(saveFile()));

  resume();
  tapAndWait({"PushButton_UI_Setting", "PushButton_Restart", "PushButton_RestartCheck_Yes"}, 3s);
  relaunch();
  EXPECT_FALSE(canTap("ConsentRefuse"));
  call("LoadAndShowConsentForm");
  EXPECT_FALSE(canTap("ConsentRefuse"));
  EXPECT_THAT(told(), testing::Not(testing::Contains("has-user-consent true")));
}

TEST_F(ConsentTest, AFormLeftUnansweredIsAskedAgain) {
  load(kGameScene);
  EXPECT_FALSE(canTap("ConsentAccept"));
  load(kTitleScene);
  EXPECT_TRUE(canTap("ConsentAccept"));
}

}  // namespace
}  // namespace perigee
