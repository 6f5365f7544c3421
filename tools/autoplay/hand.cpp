#include "autoplay/hand.h"

#include <cmath>
#include <utility>

namespace perigee {
namespace {

std::string waitLine(Milliseconds duration) {
  if (duration == 0ms) return {};
  const std::string thousandths = std::to_string(1000 + duration.count() % 1000).substr(1);
  return "wait " + std::to_string(duration.count() / 1000) + '.' + thousandths + '\n';
}

}  // namespace

// Each action is noted before it is done, so that the script of a run that throws ends with the culprit.

void Hand::tap(std::string_view handler) {
  if (beforeTap) beforeTap(handler);
  note("tap " + std::string(handler));
  driver_.tap(handler);
  tapped(handler);
}

void Hand::tap(const ReachableButton& button) {
  const std::string handler = button.object->handlers.front();
  if (beforeTap) beforeTap(handler);
  note("tap " + std::to_string(std::lround(button.point.x)) + ' ' + std::to_string(std::lround(button.point.y)) +
       "  # " + handler);
  driver_.engine().tap(button.point);
  tapped(handler);
}

void Hand::wait(Milliseconds duration) {
  // Two waits run the same frames as their sum only if the first ends with a frame.
  if (waited_ % Engine::kFrame != 0ms) script_ += waitLine(std::exchange(waited_, 0ms));
  const Milliseconds slice = afterFrame && !driver_.engine().inBackground() ? frame : duration;
  for (; duration > 0ms; duration -= slice) {
    waited_ += std::min(duration, slice);
    driver_.wait(std::min(duration, slice));
    if (afterFrame) afterFrame();
  }
}

void Hand::setInBackground(bool inBackground) {
  note(inBackground ? "background" : "foreground");
  driver_.engine().setInBackground(inBackground);
}

void Hand::kill() {
  note("relaunch");
  driver_.relaunch();
}

void Hand::quit() {
  note("reopen");
  driver_.reopen();
}

std::string Hand::script() const { return script_ + waitLine(waited_); }

void Hand::note(std::string_view line) { script_.append(waitLine(std::exchange(waited_, 0ms))).append(line) += '\n'; }

void Hand::tapped(std::string_view handler) {
  ++taps_;
  if (afterTap) afterTap(handler);
}

}  // namespace perigee
