#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace perigee {

using Json = nlohmann::json;

/// In milliseconds, on a clock that all processes share.
inline double wallClock() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// In milliseconds, over all threads of this process.
inline double processorClock() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// Of this process: "VmRSS:" for now, "VmHWM:" for its peak.
inline double residentMiB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

inline double percentile(std::vector<double> values, std::size_t percent) {
  std::ranges::sort(values);
  return values.at(std::min(values.size() * percent / 100, values.size() - 1));
}

inline Json spreadOf(const std::vector<double>& values) {
  return {{"median", percentile(values, 50)}, {"p99", percentile(values, 99)}, {"worst", percentile(values, 100)}};
}

/// Times a series of laps on both clocks.
class Stopwatch {
 public:
  void restart() {
    wallStart_ = wallClock();
    processorStart_ = processorClock();
  }

  /// Returns the lap's time on the wall clock.
  double lap() {
    wall_.push_back(wallClock() - wallStart_);
    processor_.push_back(processorClock() - processorStart_);
    return wall_.back();
  }

  Json summary() const {
    return {{"count", wall_.size()}, {"wall", spreadOf(wall_)}, {"processor", spreadOf(processor_)}};
  }

 private:
  double wallStart_ = wallClock();
  double processorStart_ = processorClock();
  std::vector<double> wall_;
  std::vector<double> processor_;
};

}  // namespace perigee
