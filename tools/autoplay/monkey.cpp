#include "autoplay/monkey.h"

namespace perigee {
namespace {

constexpr Milliseconds kPatience = 60s;
/// From drumming on the screen to waiting for most things to end.
constexpr int kPaces[] = {1, 4, 15, 40, 100, 300};
constexpr int kTapsAtOnePace = 12;
constexpr int kTapsBetweenInterruptions = 150;

/// Once in how many times it goes through with a tap. Without this it would spend its life in the bars' panels, and
/// soon throw away the point of the game that it was brought to.
int reluctance(const ReachableButton& button) {
  const std::string& handler = button.object->handlers.front();
  if (handler == "PushButton_RestartCheck_Yes" || handler == "PushButton_GotoTitle") return 30;
  return handler.starts_with("PushButton_UI_") || handler.ends_with("_Hint") || handler.ends_with("_Hints") ? 6 : 1;
}

}  // namespace

void Monkey::play(int taps) {
  pace_ = kPaces[dice_.below(std::size(kPaces))];
  for (const int end = hand_.taps() + taps; hand_.taps() < end;) {
    pause();
    if (dice_.oneIn(kTapsBetweenInterruptions)) interrupt();
    const std::vector<ReachableButton> buttons = awaitButtons();
    const ReachableButton& button = buttons[dice_.below(buttons.size())];
    if (dice_.oneIn(reluctance(button))) hand_.tap(button);
  }
}

/// Looks often, because the first moment at which a button is back is the likeliest to be too soon.
std::vector<ReachableButton> Monkey::awaitButtons() {
  Engine& engine = hand_.driver().engine();
  std::string scene = engine.scene().name();
  Milliseconds since = engine.now();
  for (;;) {
    std::vector<ReachableButton> buttons = hand_.driver().buttons();
    if (!buttons.empty()) return buttons;
    if (scene != engine.scene().name()) {
      scene = engine.scene().name();
      since = engine.now();
    }
    if (engine.now() - since > kPatience) throw std::runtime_error("nothing to tap for a minute in " + scene);
    hand_.wait((1 + dice_.below(8)) * Engine::kFrame);
  }
}

void Monkey::pause() {
  if (dice_.oneIn(kTapsAtOnePace)) pace_ = kPaces[dice_.below(std::size(kPaces))];
  hand_.wait((1 + dice_.below(pace_)) * Engine::kFrame);
}

void Monkey::interrupt() {
  switch (dice_.below(6)) {
    case 0: return hand_.quit();
    case 1: return hand_.kill();
    default:
      hand_.setInBackground(true);
      hand_.wait(dice_.oneIn(4) ? 5h : 2s);
      return dice_.oneIn(6) ? hand_.kill() : hand_.setInBackground(false);
  }
}

}  // namespace perigee
