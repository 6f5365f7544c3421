#pragma once

#include <memory>
#include <mutex>

namespace perigee {

/// Makes an object safe to call back from the advert client's thread: its callbacks run under its lock, and not at all
/// once it is gone. Declare it last, so that it is the first member to go.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline&) = delete;
  Lifeline& operator=(const Lifeline&) = delete;
  ~Lifeline() {
    const auto held = lock();
    shared_->alive = false;
  }

  [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(shared_->mutex); }

  auto guard(auto callback) const {
    return [shared = shared_, callback = std::move(callback)](const auto&... arguments) {
      const std::scoped_lock held(shared->mutex);
      if (shared->alive) callback(arguments...);
    };
  }

 private:
  struct Shared {
    std::recursive_mutex mutex;
    bool alive = true;
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

/// The newest object of a kind for as long as it lives, to be asked from any thread.
template <typename Kind>
class Instance {
 public:
  void set(const Kind* object) {
    const std::scoped_lock held(mutex_);
    object_ = object;
  }

  void clear(const Kind* object) {
    const std::scoped_lock held(mutex_);
    if (object_ == object) object_ = nullptr;
  }

  /// False if there is none.
  bool ask(bool (Kind::*question)() const) {
    const std::scoped_lock held(mutex_);
    return object_ != nullptr && (object_->*question)();
  }

 private:
  std::mutex mutex_;
  const Kind* object_ = nullptr;
};

}  // namespace perigee
