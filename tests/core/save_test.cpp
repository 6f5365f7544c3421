/*
 * Checks the save file from its layout and the reading of strange or damaged files to failed
 * writes and the moments at which the game saves. Tests write a file or bring the state about,
 * load the game scene, then compare the state, the events and the file on disk. A save is taken
 * whole or not at all, and a failed write must leave the last good file as it was.
 */
#include <sys/resource.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "core/scene_names.h"
#include "platform/files.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using SaveTest = GameTest;

TEST_F(SaveTest, FileIsOneFlatObjectOfTwelveCountersAndThenTheFlags) {
  resume();
  engine().quit();
  // The ordered kind of JSON object keeps the keys as they stand in the file. The plain one would
  // sort them and hide a change of order.
  const auto file = nlohmann::ordered_json::parse(*readFile(saveFile()));
  std::vector<std::string> keys;
  for (const auto& [key, value] : file.items()) {
    // The size is the number of keys already seen, so sizes 0 to 11 are the twelve counters and
    // the 188 keys after them must be flags.
    EXPECT_TRUE(keys.size() < 12 ? value.is_number_integer() : value.is_boolean()) << key;
    keys.push_back(key);
  }
  ASSERT_THAT(keys, SizeIs(200));
  const std::pair<int, const char*> landmarks[] = {{1, "PU_Level"},
                                                   {12, "MapNo"},
                                                   {13, "OpningDemo"},
                                                   {23, "admob_ON"},
                                                   {75, "Flag_CareCTG_Soap_Get"},
                                                   {97, "Flag0_Power_ON"},
                                                   {133, "flag_Item01"},
                                                   {200, "Special_AlianGift"}};
  for (const auto& [position, key] : landmarks) EXPECT_EQ(keys[position - 1], key);
}

TEST_F(SaveTest, KeysComeInAnyOrderAndUnknownOrAbsentOnesDoNoHarm) {
  writeSaveFile(R"({"flag_Item03": true, "later": [{"x": 1}], "inSpace": true, "MapNo": 4, "StartStatus": true})");
  resume();
  EXPECT_TRUE(state().flag_Item03);
  EXPECT_EQ(state().MapNo, 4);
  // The file says true, but this member is not taken from it. admob_ON is absent from the file and
  // keeps its default.
  EXPECT_FALSE(state().inSpace);
  EXPECT_TRUE(state().admob_ON);
}

// In most cases a good flag stands before the bad value, so a reader that applied fields as it
// went would leave flag_Item01 set. 4294967298 is 2^32 + 2 and would pass for view 2 if cut to 32
// bits. The long run of brackets would exhaust the stack of a reader that calls itself for each
// level.
TEST_F(SaveTest, DamagedFileIsAppliedInNoPartAndKeptWithoutOverwritingAnother) {
  const std::string damaged[] = {
      "",
      R"({"flag_Item01": true, "MapNo")",
      R"([true])",
      R"({"flag_Item01": true, "MapNo": "2"})",
      R"({"flag_Item01": true, "MapNo": 2.5})",
      R"({"flag_Item01": true, "MapNo": 4294967298})",
      R"({"flag_Item01": true, "Special_AlianGift": 1})",
      std::string(200000, '['),
  };
  for (const std::string& content : damaged) {
    writeSaveFile(content);
    load(kGameScene);
    EXPECT_THAT(happened(EventKind::Error), SizeIs(1));
    EXPECT_FALSE(state().flag_Item01);
    EXPECT_EQ(state().Life_Stamina, 3);
    EXPECT_FALSE(exists(saveFile()));
  }
  // Compared only after all eight loads, so a later file that replaced an earlier one would show.
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    EXPECT_EQ(readFile(saveFile().string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
  }
}

TEST_F(SaveTest, WriteThatRunsOutOfRoomIsLoggedAndLeavesTheOldFile) {
  startWith(litModule());
  const auto before = readFile(saveFile());
  // Makes the new save differ from the old, or the comparison at the end would prove nothing.
  state().flag_Item01 = true;

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, so it can be raised again. 188 flags of at least four letters
  // each cannot fit in 1000 bytes.
  const rlimit tight{1000, usual.rlim_max};
  // By default this signal ends the process. Ignored, it leaves the write to fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  call("MakeSavePoint");
  setrlimit(RLIMIT_FSIZE, &usual);

  const std::vector<Event> events = takeEvents();
  EXPECT_EQ(std::ranges::count(events, EventKind::Error, &Event::kind), 1);
  EXPECT_EQ(std::ranges::count(events, EventKind::Save, &Event::kind), 0);
  EXPECT_EQ(readFile(saveFile()), before);
}

TEST_F(SaveTest, OnlyTheGameSceneSavesOnLeaving) {
  // This is still before the game scene is loaded, so neither going to the background nor quitting
  // may write a file.
  engine().setInBackground(true);
  engine().quit();
  EXPECT_FALSE(exists(saveFile()));

  resume();
  tapAndWait({"PushButton_MapMove_Right"});
  engine().setInBackground(true);
  EXPECT_EQ(saved().MapNo, 2);
  engine().setInBackground(false);
  // Coming back brings an advert, which has to be closed before the arrow can be tapped.
  tapAndWait({"CloseAdvert", "PushButton_MapMove_Right"});
  quitAndResume();
  EXPECT_EQ(state().MapNo, 3);
}

TEST_F(SaveTest, AfterARestartNothingBringsTheOldGameBack) {
  startWith(litModule());
  tapAndWait({"PushButton_UI_Setting", "PushButton_Restart", "PushButton_RestartCheck_No"});
  EXPECT_TRUE(exists(saveFile()));

  tapAndWait({"PushButton_Restart", "PushButton_RestartCheck_Yes"});
  // Going to the background, a save point and quitting would each save in a running game. None may
  // do so between the restart and the title, or the old progress would return.
  engine().setInBackground(true);
  engine().setInBackground(false);
  call("MakeSavePoint");
  engine().quit();
  EXPECT_THAT(happened(EventKind::Save), IsEmpty());
  EXPECT_FALSE(exists(saveFile()));

  wait(1s);
  EXPECT_EQ(engine().scene().name(), kTitleScene);
  load(kGameScene);
  EXPECT_FALSE(state().Flag1_Pow_LightON);
  // Saving is held back only until a new game starts.
  engine().quit();
  EXPECT_TRUE(exists(saveFile()));
}

}  // namespace
}  // namespace perigee
