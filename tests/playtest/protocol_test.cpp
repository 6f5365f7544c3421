/*
 * Feeds text commands to `converse` and compares the JSON answers, one to a line, along with the
 * exit status. The fixture is itself the game being driven, so what one conversation changes is
 * still there for the next in the same test.
 */
#include "playtest/protocol.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files.h"
#include "support/game_test.h"

namespace perigee {
namespace {

using nlohmann::json;

class ProtocolTest : public GameTest {
 protected:
  // Runs all the commands as one input and returns the answers in order. With a `script` name the
  // conversation is run as a script, which stops at its first error. An output line that is not
  // JSON makes the parse throw and fails the test.
  std::vector<json> say(const std::string& commands, const std::optional<std::string>& script = std::nullopt) {
    std::istringstream input(commands);
    std::stringstream output;
    status = converse(*this, input, output, script);
    std::vector<json> answers;
    for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
    return answers;
  }

  // Starts at a value that no test expects, so a check cannot pass before `say` has run.
  int status = -1;
};

TEST_F(ProtocolTest, EachCommandGetsItsAnswer) {
  // The order matters, as each command builds on the state that those before it left. The first
  // entry also shows that remarks and blank lines get no answer.
  const char* const conversation[][2] = {
      {"# a remark\n\nscene", R"({"value": "TitleScene"})"},
      {"load GameScene", "{}"},
      {"wait 2", "{}"},
      {"set EMU_Level 2", "{}"},
      {"get EMU_Level", R"({"value": 2})"},
      {"get rewardHint", R"({"value": false})"},
      {"tap PushButton_MapMove_Up", "{}"},
      {"wait 0.5", "{}"},
      {"expect MapNo 10", "{}"},
      {"text Map1_H_EVAUnitLevel", R"({"value": "2"})"},
      {"tap 100 90", "{}"},
      {"expect CI_Setting[0] true", "{}"},
      {"call PushButton_Close_SettingCI", "{}"},
      {"shown CI_Setting[3]", R"({"value": true, "visible": false})"},
      {"expect scene GameScene", "{}"},
  };
  for (const auto& [command, rest] : conversation) {
    json expected = json::parse(rest);
    // Whole objects are compared, so the table holds everything but "ok", and an unexpected field
    // fails.
    expected["ok"] = true;
    EXPECT_THAT(say(command), testing::ElementsAre(expected)) << command;
  }
}

TEST_F(ProtocolTest, ListsNameWhatCanBeDoneAndWhatHappened) {
  resume();
  const auto answers = say("names\nbuttons\nbackground\nforeground\nevents\nevents");
  EXPECT_THAT(answers[0]["names"], testing::Contains("MakeSavePoint"));
  const json settings = {{"handlers", {"PushButton_UI_Setting"}}, {"x", 100}, {"y", 90}, {"w", 144}, {"h", 144}};
  EXPECT_THAT(answers[1]["buttons"], testing::Contains(settings));
  EXPECT_THAT(answers[4]["events"], testing::Contains(json{{"ms", 2000}, {"kind", "save"}, {"name", ""}}));
  // Reading the events empties the list, so asking twice in a row gives nothing the second time.
  EXPECT_EQ(answers[5]["events"], json::array());
}

TEST_F(ProtocolTest, ErrorsAreAnsweredAndOnlyAScriptStopsAtOne) {
  resume();
  const auto answers =
      say("dance\nwait\nwait -1\nwait soon\ntap PushButton_GotoTitle\ncall Typo\nload Typo\nget Typo\n"
          "set MapNo true\nset inSpace 1\nshown map1_1[999]\ntext map1_1[0]\nexpect MapNo 7\nshot /no/such/a.png");
  ASSERT_EQ(answers.size(), 14);
  for (const json& answer : answers) EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << answer;
  EXPECT_EQ(status, 0);

  const auto scripted = say("scene\n\nexpect MapNo 7\nscene", "walk.txt");
  ASSERT_EQ(scripted.size(), 2);
  EXPECT_THAT(scripted[1]["error"].get<std::string>(), testing::HasSubstr("line 3"));
  EXPECT_EQ(status, 1);
}

TEST_F(ProtocolTest, QuitSavesAndTheEndOfInputDoesNot) {
  // The space in the name checks that the path is taken whole.
  const auto shot = saveFile().replace_filename("a shot.png");
  say("load GameScene\nwait 3\nshot " + shot.string());
  EXPECT_THAT(readFile(shot).value_or(""), testing::StartsWith("\x89PNG"));
  EXPECT_FALSE(exists(saveFile()));
  EXPECT_EQ(say("quit\nscene").size(), 1);
  EXPECT_TRUE(exists(saveFile()));
}

}  // namespace
}  // namespace perigee
