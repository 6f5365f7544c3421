#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/scheduler.h"

namespace perigee {

enum class EventKind { Sound, Clip, Tween, Step, Mixer, Save, Scene, Link, Info, Error };

struct Event {
  Milliseconds time;
  EventKind kind;
  std::string name;
};

/// Tells one listener what happens in the game: the program prints the log lines, the test driver keeps everything.
/// Any thread may record; the listener hears one at a time.
class Journal {
 public:
  using Listener = std::function<void(Event)>;

  Journal(const Scheduler& clock, Listener listener) : clock_(clock), listener_(std::move(listener)) {}

  void record(EventKind kind, std::string_view name = {}) const {
    const std::scoped_lock lock(mutex_);
    listener_({clock_.now(), kind, std::string(name)});
  }
  void info(std::string_view line) const { record(EventKind::Info, line); }
  void error(std::string_view line) const { record(EventKind::Error, line); }

 private:
  const Scheduler& clock_;
  Listener listener_;
  mutable std::mutex mutex_;
};

}  // namespace perigee
