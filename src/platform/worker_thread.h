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
  /// Drops the jobs still waiting, though not one that is running, and posts this one: for work of which only the
  /// newest counts.
  void replaceWaiting(std::function<void()> job);
  void waitUntilIdle();

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> waiting_;
  bool running_ = false;
  std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace perigee
