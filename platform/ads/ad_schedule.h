#pragma once
// The ads SDK's timetable: steps due at a real time, taken in time order (ties in the
// order they were added). Safe to use from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

class AdSchedule {
 public:
  using Step = std::function<void()>;

  void add(double due, Step step);
  // Steps added after this mark wait for the next round, so a handler that asks again
  // at once (a retry after a failed load) cannot keep one frame busy forever.
  std::uint64_t mark() const;
  // The earliest step added before `mark` that is due at `now`, taken out.
  std::optional<Step> take_due(double now, std::uint64_t mark);
  void clear();

 private:
  // Frames step the clock by 1/60 s; summed, that misses a due time by a rounding error.
  static constexpr double kTolerance = 1e-6;

  mutable std::mutex mutex_;
  std::map<std::pair<double, std::uint64_t>, Step> steps_;
  std::uint64_t next_ = 0;
};

}  // namespace platform
