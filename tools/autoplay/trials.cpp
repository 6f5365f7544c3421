/*
 * Stress runs for the game, each driven through a Hand whose hooks look on after a tap or a frame.
 * The random trials draw their choices from a Dice made from the seed. resumeTrial and
 * spoiltSaveTrial write a given save to the save file before play starts, while spoil only makes a
 * damaged text and cutWalkthrough gathers sound ones. A trial fails by letting an exception out.
 */
#include "autoplay/trials.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "autoplay/auto_player.h"
#include "autoplay/invariants.h"
#include "autoplay/monkey.h"
#include "core/scene_names.h"
#include "platform/files.h"

namespace perigee {
namespace {

/// A little more than the perfect walkthrough takes.
constexpr int kWalkthroughTurns = 680;
constexpr int kMostSharedTurns = 400;
constexpr int kTurnsBetweenBursts = 4;
constexpr int kLongestBurst = 16;
constexpr int kLongestTakeover = 1500;
constexpr int kTapsOnSpoiltSave = 300;
/// Every delay in the game is a multiple of this, so steps that are not due together fall in different frames.
constexpr Milliseconds kShortestDelay = 10ms;

bool inGame(Driver& driver) { return driver.engine().scene().name() == kGameScene; }

// The hook stays on the hand after this returns and refers to the driver, which must outlive it.
// takeEvents comes first and empties the list outside the game scene too, so events from the title
// do not linger until a game begins.
void watchInvariants(Hand& hand) {
  hand.afterFrame = [&driver = hand.driver()] {
    // Only a handler or a step changes the state, and those that do leave a trace.
    if (driver.takeEvents().empty() || !inGame(driver)) return;
    if (const auto broken = findBrokenInvariant(driver.state())) throw std::runtime_error(*broken);
  };
}

void plant(Hand& hand, const std::string& save) {
  if (const auto error = replaceFile(hand.driver().saveFile(), save)) throw std::system_error(error);
}

std::string spoilBytes(std::string save, Dice& dice) {
  // Cuts can leave nothing, and then the loop must stop, because below(0) would divide by zero.
  for (int changes = 1 + dice.below(4); changes > 0 && !save.empty(); --changes) {
    const std::size_t place = dice.below(save.size());
    switch (dice.below(4)) {
      case 0: save[place] = static_cast<char>(dice.below(256)); break;
      case 1: save.erase(place, 1 + dice.below(80)); break;
      case 2: save.insert(place, save.substr(dice.below(save.size()), dice.below(80))); break;
      default: save.resize(place);
    }
  }
  return save;
}

std::string spoilFields(const std::string& save, Dice& dice) {
  constexpr int kExtremes[] = {INT_MIN, INT_MIN + 1, -1, 5, 9, 14, 30, 31, 99, 100, INT_MAX - 1, INT_MAX};
  auto fields = nlohmann::ordered_json::parse(save);
  // The shift gives 2, 4, 8, 16 or 32, so one save has about half its flags flipped and another
  // hardly any.
  const int rarity = 2 << dice.below(5);
  for (auto& value : fields) {
    if (value.is_boolean() && dice.oneIn(rarity)) value = !value.get<bool>();
    if (value.is_number() && dice.oneIn(2)) {
      value = dice.oneIn(3) ? dice.below(5) : kExtremes[dice.below(std::size(kExtremes))];
    }
  }
  return fields.dump();
}

}  // namespace

int monkeyTrial(Hand& hand, unsigned seed) {
  watchInvariants(hand);
  Dice dice(seed);
  Monkey monkey(hand, dice);
  int taps = 0;
  const auto letLoose = [&](int most) {
    const int count = 1 + dice.below(most);
    monkey.play(count);
    taps += count;
  };

  AutoPlayer guide(hand, dice.oneIn(3) ? static_cast<Ending>(dice.below(2)) : Ending::Perfect);
  for (int turns = dice.below(kWalkthroughTurns); turns > 0 && !guide.finished(); --turns) guide.takeTurn();
  for (int turns = dice.below(kMostSharedTurns); turns > 0 && !guide.finished(); --turns) {
    guide.takeTurn();
    if (dice.oneIn(kTurnsBetweenBursts)) letLoose(kLongestBurst);
  }
  letLoose(kLongestTakeover);
  // This takes a new player, as the guide may have been heading for another ending.
  AutoPlayer(hand, Ending::Perfect).play();
  return taps;
}

Cuts cutWalkthrough(Hand& hand) {
  Cuts cuts;
  Driver& driver = hand.driver();
  const auto cut = [&] {
    // Quitting only saves, so the same game can go on to the next cut.
    driver.engine().quit();
    ++cuts.moments;
    const auto save = readFile(driver.saveFile());
    if (save && std::ranges::count(cuts.saves, *save) == 0) cuts.saves.push_back(*save);
  };
  hand.frame = kShortestDelay;
  hand.afterTap = [&](std::string_view /*handler*/) { cut(); };
  hand.afterFrame = [&] {
    // Taking the events empties the list, so a step is counted in one frame only, and several
    // steps in one frame make one cut.
    if (std::ranges::count(driver.takeEvents(), EventKind::Step, &Event::kind) > 0) cut();
  };
  AutoPlayer(hand, Ending::Perfect).play();
  // The hooks refer to locals of this function and must not outlive it.
  hand.afterTap = nullptr;
  hand.afterFrame = nullptr;
  return cuts;
}

void resumeTrial(Hand& hand, const std::string& save) {
  plant(hand, save);
  watchInvariants(hand);
  AutoPlayer(hand, Ending::Perfect).play();
}

std::string spoil(const std::string& save, unsigned seed) {
  Dice dice(seed);
  // Seed 8 changes raw bytes, while 9, 10 and 11 change fields and leave valid JSON.
  return seed % 4 == 0 ? spoilBytes(save, dice) : spoilFields(save, dice);
}

int spoiltSaveTrial(Hand& hand, const std::string& save, unsigned seed) {
  plant(hand, save);
  Driver& driver = hand.driver();
  for (AutoPlayer guide(hand, Ending::Perfect); !inGame(driver);) guide.takeTurn();
  // This is checked before the monkey plays, since its quits can write a new save.
  if (readFile(driver.saveFile()) != save && readFile(driver.saveFile().string() + ".damaged-1") != save) {
    throw std::runtime_error("the save file is lost");
  }
  Dice dice(seed);
  Monkey(hand, dice).play(kTapsOnSpoiltSave);
  return kTapsOnSpoiltSave;
}

}  // namespace perigee
