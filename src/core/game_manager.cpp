/*
 * Ties functions to names so that engine calls and timed steps reach the same handlers.
 * `registerHandlers` collects the features' functions, `on` records each name, and `after` looks
 * it up again when a step is scheduled by function. `start` must run before `update`, which uses
 * the advert component found there.
 */
#include "core/game_manager.h"

#include "ads/admob_reward.h"
#include "core/close_buttons.h"
#include "core/comments.h"
#include "core/moves.h"
#include "core/music.h"
#include "core/room_display.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/startup.h"
#include "platform/auto_save.h"
#include "platform/engine.h"

namespace perigee {

GameManager::GameManager(Engine& engine, Handler registerFeatures)
    : Component(engine), registerFeatures_(registerFeatures) {
  // Answers are reached only through the advert prompt, so a new game has adverts on.
  state.admob_ON = true;
}

void GameManager::on(std::initializer_list<NamedHandler> handlers) {
  for (const auto& [name, run] : handlers) {
    // If a function is registered under two names, `emplace` keeps the first, and that is the one
    // `after` uses. The views must outlive the map; `HANDLER` passes string literals, which do.
    names_.emplace(run, name);
    on(name, [this, run = run] { run(*this); });
  }
}

void GameManager::after(Milliseconds delay, Handler step) const {
  const auto name = names_.find(step);
  // Scheduling works by name, so a step missing from every `on` list fails here at once.
  if (name == names_.end()) throw std::logic_error("a step was scheduled that is not registered");
  after(delay, name->second);
}

void GameManager::animate(std::initializer_list<Element> elements, std::string_view clip) const {
  for (const Element element : elements) animate(element, clip);
}

// The copy uses the same index: `map1_1[65]` also switches `map1_1a[65]`. Elements of other walls
// change alone.
void GameManager::setShownBoth(Element element, bool shown) const {
  setShown(element, shown);
  if (element.array == map1_1.name) setShown(map1_1a[element.index], shown);
  if (element.array == map1_4.name) setShown(map1_4a[element.index], shown);
}

AutoSave& GameManager::autoSave() const { return *engine().find<AutoSave>(); }

void GameManager::registerHandlers() {
  on({HANDLER(MakeSavePoint), HANDLER(PushButton_NotYet)});
  for (const Handler registerFeature : {registerStartup, registerRoomDisplay, registerMoves, registerMusic,
                                        registerComments, registerCloseButtons, registerSettings, registerFeatures_}) {
    registerFeature(*this);
  }
}

void GameManager::start() {
  admscript = engine().find<AdMobReward>("AdMobManager");
  resumeGame(*this);
}

void GameManager::update() {
  // `exchange` reads and clears the reward in one operation, so one reward opens one hint even if
  // the flag is set from another thread.
  if (admscript->rewardHint.exchange(false)) after(10ms, "CI_HintOpen01");
}

void MakeSavePoint(GameManager& game) { game.autoSave().save(); }

void PushButton_NotYet(GameManager& game) { game.play(UiSound::Refused); }

// Pads to two digits: 3 becomes "03", while 12 stays "12".
std::string numbered(std::string_view prefix, int number, std::string_view suffix) {
  return std::string(prefix).append(number < 10 ? "0" : "").append(std::to_string(number)).append(suffix);
}

}  // namespace perigee
