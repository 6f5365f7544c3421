/*
 * Passes jobs through one mutex-guarded queue to a thread that runs them with the mutex released.
 * Both the worker and waitUntilIdle sleep on changed_, hence notify_all.
 */
#include "platform/worker_thread.h"

namespace perigee {

void WorkerThread::post(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(job));
  changed_.notify_all();
}

void WorkerThread::replaceWaiting(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  waiting_.clear();
  waiting_.push_back(std::move(job));
  changed_.notify_all();
}

void WorkerThread::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !running_; });
}

void WorkerThread::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> job = std::move(waiting_.front());
    waiting_.pop_front();
    // Set before the lock goes, since the queue may now be empty and waitUntilIdle would otherwise
    // return mid-job.
    running_ = true;
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace perigee
