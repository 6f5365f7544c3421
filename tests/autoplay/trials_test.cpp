/*
 * Plays games with random taps, from saves cut out of a walkthrough and from damaged saves, and
 * treats an exception as the sign of failure. The plain tests hand their trials to expectToPass,
 * which gives every trial a new Driver, so no state passes from one to the next. The fixture tests
 * break something on purpose, such as the game's state, the disk or the saving process, and check
 * that this is noticed or survived.
 */
#include "autoplay/trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "autoplay/monkey.h"
#include "platform/files.h"
#include "platform/sdl/desktop.h"
#include "playtest/protocol.h"
#include "support/game_test.h"
#include "support/progress.h"

// A short share of the trials. The autoplay program runs them at length.
namespace perigee {
namespace {

using namespace testing;

// The trial reports failure by throwing. EXPECT_NO_THROW records it and lets the caller's loop go
// on to its next seed or save.
void expectToPass(const std::string& command, const std::function<void(Hand&)>& trial) {
  Driver driver;
  Hand hand(driver);
  EXPECT_NO_THROW(trial(hand)) << "for a script that repeats it, run: autoplay " << command;
}

std::vector<std::string> savesAlongTheWalkthrough() {
  Driver driver;
  Hand hand(driver);
  return cutWalkthrough(hand).saves;
}

TEST(Trials, FromWhereTheMonkeyStopsThePerfectEndingIsReached) {
  for (const unsigned seed : {1, 2, 3}) {
    expectToPass("monkey " + std::to_string(seed) + " 1", [seed](Hand& hand) { monkeyTrial(hand, seed); });
  }
}

TEST(Trials, AGameClosedInMidStepIsPlayedOnToThePerfectEnding) {
  const std::vector<std::string> saves = savesAlongTheWalkthrough();
  ASSERT_GT(saves.size(), 200U);
  // The assertion above keeps the step at 33 or more, so it cannot be zero and loop for ever. With
  // 240 saves the step is 40 and the cuts are 10, 50, 90, 130, 170 and 210.
  for (std::size_t cut = 10; cut < saves.size(); cut += saves.size() / 6) {
    expectToPass("resume", [&](Hand& hand) { resumeTrial(hand, saves[cut]); });
  }
}

TEST(Trials, SpoiltSavesAreKeptAndStandTheMonkey) {
  const std::vector<std::string> saves = savesAlongTheWalkthrough();
  // The seed picks the save as well as the damage and the taps, so the number in the command names
  // the whole case.
  for (unsigned seed = 0; seed < saves.size(); seed += 37) {
    expectToPass("fuzz " + std::to_string(seed) + " 1",
                 [&](Hand& hand) { spoiltSaveTrial(hand, spoil(saves[seed], seed), seed); });
  }
}

using TrialTest = GameTest;

TEST_F(TrialTest, TheMonkeysScriptRepeatsItsGame) {
  Driver other;
  Hand hand(other);
  Dice dice(1);
  Monkey(hand, dice).play(600);
  // Makes sure that this seed's game was sent to the background at least once, so that the replay
  // covers that too.
  ASSERT_THAT(hand.script(), HasSubstr("background"));

  std::istringstream script(hand.script());
  std::ostringstream answers;
  ASSERT_EQ(converse(*this, script, answers, "monkey"), EXIT_SUCCESS);
  EXPECT_TRUE(std::ranges::equal(takeEvents(), other.takeEvents(), [](const Event& one, const Event& another) {
    return one.time == another.time && one.name == another.name;
  }));
}

TEST_F(TrialTest, ATrapAndABrokenInvariantAreBothNoticed) {
  resume();
  Hand hand(*this);
  Dice dice(1);
  game().show(kPanelBlocker);
  // Shown again after every frame, the blocker stays up whatever the game does to hide it.
  hand.afterFrame = [this] { game().show(kPanelBlocker); };
  EXPECT_THAT([&] { Monkey(hand, dice).play(1); }, ThrowsMessage<std::runtime_error>(HasSubstr("nothing to tap")));

  relaunch();
  EXPECT_THAT([&] { resumeTrial(hand, R"({"PowLv1_Flo": 1})"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("tier counter")));
  relaunch();
  EXPECT_THAT([&] { resumeTrial(hand, R"({"Flag1_SysPow_Start": true, "Flag1_CoreM_ON": true})"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("no way on")));
}

TEST_F(TrialTest, OnAFullDiskPlayGoesOnAndTheOldSaveStays) {
  startWith(litModule());
  const auto before = readFile(saveFile());
  tapAndWait({"PushButton_MapMove_Right"});
  // Saves are drafted under this name, and /dev/full refuses every write for lack of space.
  std::filesystem::create_symlink("/dev/full", saveFile().string() + ".new");
  engine().quit();
  EXPECT_THAT(happened(EventKind::Error), ElementsAre(HasSubstr("No space left")));
  EXPECT_EQ(readFile(saveFile()), before);

  // The test does not take the link away itself, so this save gets through only if the link no
  // longer stands in its way.
  engine().quit();
  EXPECT_EQ(saved().MapNo, 2) << "once there is room again";
}

TEST_F(TrialTest, AProcessKilledWhileItSavesLeavesAWholeSave) {
  startWith(litModule());
  std::string folder = saveFile().parent_path();
  std::string script = folder + "/script";
  std::string commands = "load GameScene\n";
  // So many saves keep the child writing until the kill comes.
  for (int save = 0; save < 20000; ++save) commands += "call MakeSavePoint\n";
  ASSERT_FALSE(replaceFile(script, commands));
  std::string program = assetFolder().parent_path() / "playtest";
  std::string option = "--save-dir";
  char* const arguments[] = {program.data(), option.data(), folder.data(), script.data(), nullptr};
  const std::filesystem::path draft = saveFile().string() + ".new";

  int killedInMidWrite = 0;
  for (int round = 0; round < 100 && killedInMidWrite < 5; ++round) {
    // A draft left by the last round would end the wait below before the new child had saved
    // anything.
    std::filesystem::remove(draft);
    const pid_t child = fork();
    if (child == 0) {
      if (std::freopen("/dev/null", "w", stdout) != nullptr) execv(arguments[0], arguments);
      // If the program cannot be started, the child must end here and not run on as a second copy
      // of the tests.
      _exit(EXIT_FAILURE);
    }
    while (!exists(draft)) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "it ended before it was seen to save";
    // The delay grows from 0 to 16.83 ms over the rounds, so that the kills fall at different
    // points of a save.
    std::this_thread::sleep_for(round * 170us);
    ::kill(child, SIGKILL);
    // Only once the child is reaped can the draft no longer change.
    waitpid(child, nullptr, 0);
    killedInMidWrite += exists(draft);
    ASSERT_TRUE(saved().Flag1_Pow_LightON);
  }
  EXPECT_EQ(killedInMidWrite, 5);
  quitAndResume();
  // The loop stops at the fifth hit, which left a draft behind, so there is one to clear.
  EXPECT_FALSE(exists(draft));
}

}  // namespace
}  // namespace perigee
