#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace perigee {

/// Runs jobs in order on a thread of its own. Those still waiting when it is destroyed are dropped.
class WorkerThread {
 public:
  void post(std::function<void()> job);
  void waitUntilIdle();

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  /// A job stays in front while it runs.
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace perigee
