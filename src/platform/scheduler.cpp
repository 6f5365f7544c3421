/*
 * Keeps waiting calls sorted by due time, so the first entry is the next to run.
 */
#include "platform/scheduler.h"

namespace perigee {

void Scheduler::after(Milliseconds delay, const void* owner, std::function<void()> call) {
  calls_.emplace(now() + delay, Call{owner, std::move(call)});
}

void Scheduler::dropCallsOf(const void* owner) {
  std::erase_if(calls_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool Scheduler::runNext(Milliseconds limit) {
  if (calls_.empty() || calls_.begin()->first > limit) {
    now_ = limit;
    return false;
  }
  // Taken out before it runs, so the call may itself schedule or drop calls.
  const auto due = calls_.extract(calls_.begin());
  now_ = due.key();
  due.mapped().run();
  return true;
}

}  // namespace perigee
