/*
 * Plays towards a chosen ending with at most one tap a turn, decided afresh from the state and the
 * buttons in reach. A turn lets running steps finish, notes the reachable handlers and then
 * chooses: overlays first, then the nearest due errand in the game scene, or the button that leads
 * on elsewhere. An errand is pursued by its own buttons, then by travel, then by closing what
 * covers the room. The choices read reachable_, so lookAround must come before them in each turn.
 */
#include "autoplay/auto_player.h"

#include <utility>

#include "core/flag_families.h"
#include "core/outside_grid.h"
#include "core/rooms.h"
#include "core/scene_names.h"
#include "module/lock_table.h"

namespace perigee {
namespace {

constexpr std::string_view kButton = "PushButton_";

constexpr Milliseconds kGlance = 10 * Engine::kFrame;
constexpr Milliseconds kIdleTurn = 60 * Engine::kFrame;
constexpr Milliseconds kWholeAdvert = 200 * Engine::kFrame;
/// Nothing but the escape runs on for longer.
constexpr Milliseconds kLongestChain = 20s;
/// Leaves room for a monkey that keeps spoiling the dials.
constexpr int kMostTurnsWithoutProgress = 500;
/// No EM unit holds more without the alien's gift.
constexpr int kMostOwnMoves = 10;
/// Stands for the cost of going through the airlock.
constexpr int kFar = 100;

bool isOutside(int room) { return room >= MAP_2_1; }
int areaOf(int room) { return room - MAP_2_1 + 1; }

// A diagonal flight covers a column and a row at once, so two columns and one row take 2 flights,
// not 3.
int flightsBetween(int from, int to) {
  return std::max(std::abs(columnOf(from) - columnOf(to)), std::abs(rowOf(from) - rowOf(to)));
}

/// 0 to 3, for a wall, its window and its hatch.
int sideOf(int room) { return room - (room >= MAP_1_H1 ? MAP_1_H1 : room >= MAP_1_W1 ? MAP_1_W1 : MAP_1_1); }

// Adding kWallCount keeps the remainder from going negative: from side 3 to side 0 is (0 - 3 + 4)
// % 4 = 1.
int turnsToTheRight(int from, int to) { return (sideOf(to) - sideOf(from) + kWallCount) % kWallCount; }

// Ranks errands by rough cost. Another room on the same side inside costs 1, and each turn to the
// right adds 1, even where turning left would be shorter.
int distance(const State& state, int room) {
  if (room == kAnyRoom || room == state.MapNo) return 0;
  if (isOutside(room) != isOutside(state.MapNo)) return kFar;
  if (!isOutside(room)) return 1 + turnsToTheRight(state.MapNo, room);
  const int flights = flightsBetween(areaOf(state.MapNo), areaOf(room));
  // An area beyond the moves left costs as much as the airlock; travelOutside takes that value as
  // the sign to go back.
  return flights <= state.ActivityLimit ? flights : kFar;
}

// Cuts the way down to one step: 2 across and 1 down becomes the heading 1, 1. Callers pass two
// different areas, so there is always a step to take.
std::string arrowTowards(int from, int to) {
  const auto sign = [](int difference) { return std::clamp(difference, -1, 1); };
  const Heading* heading = std::ranges::find_if(kHeadings, [&](const Heading& candidate) {
    return candidate.across == sign(columnOf(to) - columnOf(from)) && candidate.down == sign(rowOf(to) - rowOf(from));
  });
  return "Map2Move_" + std::string(heading->name);
}

}  // namespace

void AutoPlayer::takeTurn() {
  if (driver_.engine().inBackground()) hand_.setInBackground(false);
  letStepsRun();
  lookAround();
  if (finished_) return;
  if (++turnsWithoutProgress_ > kMostTurnsWithoutProgress) {
    throw std::runtime_error("no way on in " + driver_.engine().scene().name() + ", heading for " + intent_);
  }
  const Choice choice = choose();
  // An idle turn has already been counted, so waiting for ever ends in the exception above.
  if (!choice) return hand_.wait(kIdleTurn);
  // A rewarded advert pays only after some seconds, so it is not closed at once.
  if (choice == "CloseAdvert") hand_.wait(kWholeAdvert);
  hand_.tap(*choice);
}

void AutoPlayer::letStepsRun() {
  const Milliseconds end = driver_.engine().now() + kLongestChain;
  // Waits at least one glance even if no steps are pending, and gives up on a chain that outlasts
  // the limit.
  do {
    hand_.wait(kGlance);
  } while (driver_.engine().scene().stepsPending() && driver_.engine().now() < end);
}

void AutoPlayer::lookAround() {
  reachable_.clear();
  for (const ReachableButton& button : driver_.buttons()) reachable_.push_back(button.object->handlers.front());

  const std::string& scene = driver_.engine().scene().name();
  // Stays set once the ending's scene has been seen, as the run is finished only when the start
  // button can be tapped after it.
  endingSeen_ |= scene == kEndingScenes[static_cast<int>(goal_)];
  finished_ = endingSeen_ && firstReachable({"StartGame"});
  if (scene != kGameScene) return;

  const State& state = driver_.state();
  // bestExit counts endings from 1 and goal_ from 0, so an equal value is the goal itself.
  if (bestExit(state) > static_cast<int>(goal_) + 1) throw std::runtime_error("a better ending has been earned");
  // Stays set when the extra moves are used up, or nextErrand would go for the gift again.
  gifted_ |= state.inSpace && state.ActivityLimit > kMostOwnMoves;
  // A rise in power takes back the flag of the one before.
  const auto done = state.PU_Level +
                    std::ranges::count_if(lastingErrands(), [&](const Errand& errand) { return state.*errand.done; });
  // Only a changed total restarts the count of turns; taps that complete no errand do not.
  if (std::exchange(errandsDone_, done) != done) turnsWithoutProgress_ = 0;
}

AutoPlayer::Choice AutoPlayer::choose() {
  // These handlers lack the common prefix, so firstReachable would not find them.
  for (const std::string overlay : {"CloseAdvert", "ConsentAccept"}) {
    if (std::ranges::count(reachable_, overlay) > 0) return overlay;
  }
  if (driver_.engine().scene().name() == kGameScene) return pursue(nextErrand());
  return firstReachable({"StartGame", "End1Demo_End", "End3Demo_End", "Continue", "Restart"});
}

// Picks the nearest due errand that the goal's ending allows. A tie goes to the one considered
// first, so the gift gives way to a lasting errand at the same distance. With nothing due, it is
// time to leave.
const Errand& AutoPlayer::nextErrand() const {
  const State& state = driver_.state();
  const Errand* nearest = nullptr;
  const auto consider = [&](const Errand& errand) {
    if (errand.ending > goal_ || !errand.dueIn(state)) return;
    if (nearest == nullptr || distance(state, errand.room) < distance(state, nearest->room)) nearest = &errand;
  };
  std::ranges::for_each(lastingErrands(), consider);
  if (!gifted_) consider(giftErrand());
  return nearest != nullptr ? *nearest : leavingErrand(state);
}

AutoPlayer::Choice AutoPlayer::pursue(const Errand& errand) {
  const int here = driver_.state().MapNo;
  // Kept for the message if the player gets stuck.
  intent_ = errand.buttons.back() + " from room " + std::to_string(here);
  if (errand.room == kAnyRoom || errand.room == here) {
    // Dials come before the errand's buttons, which get their turn once every dial is right or
    // while the lock is not open.
    if (Choice dial = errand.lock != 0 ? nextDial(errand.lock) : std::nullopt) return dial;
    // Goes from the last button to the first, so the furthest step on offer wins and earlier ones
    // are not repeated.
    for (auto button = errand.buttons.rbegin(); button != errand.buttons.rend(); ++button) {
      if (Choice choice = firstReachable({*button})) return choice;
    }
  }
  if (errand.room != kAnyRoom && !isOutside(here)) {
    if (Choice choice = travelInside(errand.room)) return choice;
  }
  if (errand.room != kAnyRoom && isOutside(here)) {
    if (Choice choice = travelOutside(errand.room)) return choice;
  }
  // Comes last, since a page is in the way only if neither the errand nor the route has a button
  // in reach.
  return dismiss();
}

// Finds the first dial whose picture differs from the code's. No taps are counted, so a dial that
// was turned too far or disturbed is simply turned on in later turns until it matches.
AutoPlayer::Choice AutoPlayer::nextDial(int number) const {
  const Lock& lock = kLocks[number - 1];
  if (std::ranges::count(reachable_, dialHandler(number, 0)) == 0) return std::nullopt;
  const std::string dials = numbered("Ans", number, "button_0");
  const std::string symbols = numbered("Ans", number, "buttonPicture");
  Scene& scene = driver_.engine().scene();
  for (std::size_t dial = 0; dial < lock.dialCount; ++dial) {
    const Picture* showing = scene.object({dials, static_cast<int>(dial)}).picture;
    const Picture* wanted = scene.content().pictures.at(Element{symbols, lock.code[dial]}.name());
    if (showing != wanted) return dialHandler(number, dial);
  }
  return std::nullopt;
}

/// Gets out of whatever covers the room.
AutoPlayer::Choice AutoPlayer::dismiss() const {
  for (const std::string& handler : reachable_) {
    if (handler.starts_with("PushButton_Close_")) return handler;
  }
  return firstReachable({"ADCheck_Bake", "RestartCheck_No", "CI_Map2_AlianCheck_Back", "Map2_UFO_Back01",
                         "Map2_LabM_Back01", "Map2_Rocket_Back01", "Map2_CoreM_Back01", "CI_Map2_Cockpit_Back01",
                         "ExitCheck_No", "CI_Map2_Cockpit_ExitCheck", "ResultEnd"});
}

/// From the room itself it steps away: some things turn up only when a room is entered.
AutoPlayer::Choice AutoPlayer::travelInside(int room) const {
  const int here = driver_.state().MapNo;
  if (isOutside(room)) {
    // The confirmation is tried first, so a question already open is answered rather than asked
    // again.
    if (here == MAP_1_H1) return firstReachable({"Map1_H_GoEVA_Yes01", "Map1_H_GoEVA01"});
    // The way out leads through the hatch above wall 1. From wall 3 that makes two turns to the
    // right, then up.
    room = MAP_1_H1;
  }
  // Hatches are numbered above windows and windows above walls, so the highest must be tested
  // first. Both lead back to their wall before any turn.
  if (here >= MAP_1_H1) return firstReachable({"MapMove_Down"});
  if (here >= MAP_1_W1) return firstReachable({"MapMove_Up"});
  if (here == room) return firstReachable({"Map1_1_MainM_Up", "MapMove_Right"});
  const int turns = turnsToTheRight(here, room);
  if (turns == 0) return firstReachable({room >= MAP_1_H1 ? "MapMove_Up" : "MapMove_Down"});
  // Three turns to the right are one to the left.
  return firstReachable({turns == kWallCount - 1 ? "MapMove_Left" : "MapMove_Right"});
}

AutoPlayer::Choice AutoPlayer::travelOutside(int room) const {
  const State& state = driver_.state();
  const int here = areaOf(state.MapNo);
  // Goes back if the errand's room is inside or out of reach, or if the player is already there
  // with nothing to tap.
  const bool goingBack = room == state.MapNo || distance(state, room) == kFar;
  if (!goingBack) return firstReachable({arrowTowards(here, areaOf(room))});
  if (here != kExteriorArea) return firstReachable({arrowTowards(here, kExteriorArea)});
  // The monitor's button can be pressed from a close-up too, which may be all that hides the errand.
  if (Choice back = firstReachable({"CI_EMUnit_BackModule"})) return back;
  if (Choice close = dismiss()) return close;
  return firstReachable({"CI_EVA_EMUnitMonitor"});
}

// The order of the names is their priority. They are given without the prefix, but the result
// carries it, ready to tap.
AutoPlayer::Choice AutoPlayer::firstReachable(std::initializer_list<std::string_view> buttons) const {
  for (const std::string_view button : buttons) {
    std::string handler = std::string(kButton).append(button);
    if (std::ranges::count(reachable_, handler) > 0) return handler;
  }
  return std::nullopt;
}

}  // namespace perigee
