#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>

namespace perigee {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// The game's clock and the calls waiting on it. While a call runs the clock stands at its due time, so chains of
/// calls do not drift with the frame rate. Calls due together run in the order they were scheduled.
class Scheduler {
 public:
  /// May be asked from any thread.
  Milliseconds now() const { return now_.load(std::memory_order_relaxed); }

  void after(Milliseconds delay, const void* owner, std::function<void()> call);
  void dropCallsOf(const void* owner);

  /// Runs the next call due by `limit`. If there is none, moves the clock to `limit` and returns false.
  bool runNext(Milliseconds limit);

 private:
  struct Call {
    const void* owner;
    std::function<void()> run;
  };

  std::atomic<Milliseconds> now_{0ms};
  std::multimap<Milliseconds, Call> calls_;
};

}  // namespace perigee
