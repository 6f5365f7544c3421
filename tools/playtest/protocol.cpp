/*
 * Plays the game by text: a line holds one command, and the reply is one line of JSON. converse
 * reads a line, wordsOf splits it, and answer looks up the command by its name and number of words
 * and runs it on the driver. What the command returns is merged into the reply, with null meaning
 * nothing to add, and an exception becomes a reply with an error. The game's state stays in the
 * driver from one command to the next.
 */
#include "playtest/protocol.h"

#include <cmath>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "ads/admob_reward.h"
#include "platform/sdl/camera.h"

namespace perigee {
namespace {

using Json = nlohmann::ordered_json;
/// The words after the command's own.
using Words = std::span<const std::string>;

constexpr std::string_view kRewardFlag = "rewardHint";
/// By EventKind.
constexpr std::string_view kEventKinds[] = {"sound", "clip",  "tween", "step", "mixer",
                                            "save",  "scene", "link",  "log",  "log"};

/// A number or truth value if it reads as one, and else the word itself.
Json valueOf(const std::string& word) {
  // The word 5 becomes a number and true a truth value, while a bare name is not valid JSON and
  // stays a string.
  const Json parsed = Json::parse(word, nullptr, /*allow_exceptions=*/false);
  return parsed.is_discarded() ? Json(word) : parsed;
}

double numberOf(const std::string& word) {
  char* end = nullptr;
  const double number = std::strtod(word.c_str(), &end);
  // In 12x the parse stops at the x, and 1e400 overflows to infinity; both are refused.
  if (*end != '\0' || !std::isfinite(number)) throw std::runtime_error(word + " is not a number");
  return number;
}

Element elementOf(const std::string& word) {
  const auto element = Element::parse(word);
  if (!element) throw std::runtime_error(word + " is not an element");
  return *element;
}

// The field that is returned holds a pointer into the live state, so writeField can change the
// game through it. Outside the game scene driver.state() throws.
SaveField fieldOf(Driver& driver, const std::string& name) {
  for (const SaveField& field : allFields(driver.state())) {
    if (field.key == name) return field;
  }
  throw std::runtime_error("there is no field " + name);
}

Json readField(Driver& driver, const std::string& name) {
  if (name == kRewardFlag) return driver.game().admscript->rewardHint.load();
  return std::visit([](const auto* value) { return Json(*value); }, fieldOf(driver, name).value);
}

Json writeField(Driver& driver, Words words) {
  const Json value = valueOf(words[1]);
  // Reading the field first shows its type and also refuses an unknown name. Flags take only true
  // or false. Counters take only whole numbers that fit an int: 3000000000 comes back from the
  // conversion as -1294967296, which differs, and 3.0 is refused as it is not stored as an
  // integer.
  const bool suits = readField(driver, words[0]).is_boolean()
                         ? value.is_boolean()
                         : value.is_number_integer() && value.get<double>() == value.get<int>();
  if (!suits) throw std::runtime_error(words[0] + " cannot hold " + words[1]);
  if (words[0] == kRewardFlag) {
    driver.game().admscript->rewardHint = value.get<bool>();
  } else {
    std::visit([&value](auto* target) { value.get_to(*target); }, fieldOf(driver, words[0]).value);
  }
  return {};
}

Json expect(Driver& driver, Words words) {
  const std::string& what = words[0];
  Json actual;
  if (what == "scene") {
    actual = driver.engine().scene().name();
  } else {
    // A closing bracket marks an element, whose own switch is compared; other words name a field.
    actual = what.ends_with(']') ? Json(driver.shown(elementOf(what))) : readField(driver, what);
  }
  if (actual != valueOf(words[1])) throw std::runtime_error(what + " is " + actual.dump() + ", not " + words[1]);
  return {};
}

Json wait(Driver& driver, Words words) {
  constexpr double kLongest = 1e6;
  const double seconds = numberOf(words[0]);
  if (seconds < 0 || seconds > kLongest) throw std::runtime_error("cannot wait " + words[0] + " seconds");
  // The limit above keeps the product well within range. The time is rounded to whole
  // milliseconds, so 0.0166 seconds make 17.
  driver.wait(Milliseconds(std::llround(seconds * 1000)));
  return {};
}

Json tapPoint(Driver& driver, Words words) {
  driver.engine().tap({static_cast<float>(numberOf(words[0])), static_cast<float>(numberOf(words[1]))});
  return {};
}

Json listButtons(Driver& driver, Words /*words*/) {
  // An explicit array makes an empty list come out as [] rather than null.
  Json buttons = Json::array();
  for (const auto& [object, point, size] : driver.buttons()) {
    buttons.push_back({{"handlers", object->handlers},
                       {"x", std::lround(point.x)},
                       {"y", std::lround(point.y)},
                       {"w", std::lround(size.x)},
                       {"h", std::lround(size.y)}});
  }
  return {{"buttons", buttons}};
}

Json listNames(Driver& driver, Words /*words*/) {
  std::vector<std::string> names;
  for (const Scene* scene : {&driver.engine().scene(), &driver.engine().overlay()}) {
    for (const auto& [name, handler] : scene->handlers()) names.push_back(name);
  }
  // The names come from two scenes one after the other, so only a sort puts them in one order.
  std::ranges::sort(names);
  return {{"names", names}};
}

Json listEvents(Driver& driver, Words /*words*/) {
  Json events = Json::array();
  // Taking the events uses them up, so the next call lists only newer ones.
  for (const auto& [time, kind, name] : driver.takeEvents()) {
    events.push_back({{"ms", time.count()}, {"kind", kEventKinds[static_cast<std::size_t>(kind)]}, {"name", name}});
  }
  return {{"events", events}};
}

Json describeElement(Driver& driver, Words words) {
  const Element element = elementOf(words[0]);
  // The two can differ: an element that is switched on under a hidden parent has a value of true
  // but is not visible.
  return {{"value", driver.shown(element)}, {"visible", driver.visible(element)}};
}

Json answerWith(Json value) { return {{"value", std::move(value)}}; }

/// For a command that answers with no more than "ok".
template <auto Act>
Json silently(Driver& driver, Words words) {
  Act(driver, words);
  return {};
}

struct Command {
  std::string_view name;
  std::size_t wordCount;
  Json (*run)(Driver&, Words);
};

// The number of words is part of the key, so tap can stand here twice: with two words it takes a
// point, with one a handler.
const Command kCommands[] = {
    {"wait", 1, wait},
    {"buttons", 0, listButtons},
    {"tap", 2, tapPoint},
    {"tap", 1, silently<[](Driver& driver, Words words) { driver.tap(words[0]); }>},
    {"call", 1, silently<[](Driver& driver, Words words) { driver.call(words[0]); }>},
    {"names", 0, listNames},
    {"load", 1, silently<[](Driver& driver, Words words) { driver.load(words[0]); }>},
    {"scene", 0, [](Driver& driver, Words) { return answerWith(driver.engine().scene().name()); }},
    {"get", 1, [](Driver& driver, Words words) { return answerWith(readField(driver, words[0])); }},
    {"set", 2, writeField},
    {"shown", 1, describeElement},
    {"text", 1, [](Driver& driver, Words words) { return answerWith(driver.text(elementOf(words[0]))); }},
    {"expect", 2, expect},
    {"events", 0, listEvents},
    {"background", 0, silently<[](Driver& driver, Words) { driver.engine().setInBackground(true); }>},
    {"foreground", 0, silently<[](Driver& driver, Words) { driver.engine().setInBackground(false); }>},
    {"shot", 1, silently<[](Driver& driver, Words words) { saveScreenshot(driver.engine(), words[0]); }>},
    {"misfits", 0, [](Driver& driver, Words) { return answerWith(findMisfits(driver.engine())); }},
    {"relaunch", 0, silently<[](Driver& driver, Words) { driver.relaunch(); }>},
    {"reopen", 0, silently<[](Driver& driver, Words) { driver.reopen(); }>},
    {"quit", 0, silently<[](Driver& driver, Words) { driver.engine().quit(); }>},
};

Json answer(Driver& driver, const std::string& name, Words words) {
  try {
    const auto* command = std::ranges::find_if(
        kCommands, [&](const Command& known) { return known.name == name && known.wordCount == words.size(); });
    if (command == std::end(kCommands)) {
      throw std::runtime_error("no command " + name + " takes " + std::to_string(words.size()) + " words");
    }
    Json reply{{"ok", true}};
    // update accepts only an object, so the null of a command with nothing to add must be left
    // out.
    if (const Json more = command->run(driver, words); !more.is_null()) reply.update(more);
    return reply;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  // A # starts a comment only at the beginning of a word, so a#b is kept whole.
  for (std::string word; stream >> word && !word.starts_with('#');) {
    // A file's name may have spaces in it.
    if (words.size() == 2 && words.front() == "shot") {
      // The line "shot my file.png" gives two words, shot and "my file.png". Several spaces in a
      // row shrink to one.
      words.back() += ' ' + word;
    } else {
      words.push_back(word);
    }
  }
  return words;
}

}  // namespace

int converse(Driver& driver, std::istream& input, std::ostream& output, const std::optional<std::string>& script) {
  int lineNumber = 0;
  for (std::string line; std::getline(input, line);) {
    ++lineNumber;
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty()) continue;
    Json reply = answer(driver, words.front(), Words(words).subspan(1));
    const bool ok = reply["ok"];
    if (!ok && script) {
      // The number counts blank lines and comments too, so it matches the script as an editor
      // shows it.
      reply["error"] = *script + ": line " + std::to_string(lineNumber) + ": " + reply["error"].get<std::string>();
      std::cerr << reply["error"].get<std::string>() << '\n';
    }
    // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw outside the reach
    // of answer. endl flushes, so a program that waits at the other end of a pipe gets each reply
    // at once.
    output << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    // A script stops at its first failed command, while on standard input the error is only
    // reported and the conversation goes on.
    if (!ok && script) return EXIT_FAILURE;
    if (ok && words.front() == "quit") break;
  }
  return EXIT_SUCCESS;
}

}  // namespace perigee
