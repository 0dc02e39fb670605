/*
 * Keeps pending steps in a map keyed by due time and a running number, which gives time order with
 * ties in order of adding. One mutex guards map and counter; steps are handed out or dropped here,
 * not run.
 */
#include "platform/ads/ad_schedule.h"

namespace platform {

void AdSchedule::add(double due, Step step) {
  std::lock_guard lock(mutex_);
  steps_.emplace(std::pair{due, next_++}, std::move(step));
}

std::uint64_t AdSchedule::mark() const {
  std::lock_guard lock(mutex_);
  return next_;
}

std::optional<AdSchedule::Step> AdSchedule::take_due(double now, std::uint64_t mark) {
  std::lock_guard lock(mutex_);
  for (auto it = steps_.begin(); it != steps_.end() && it->first.first <= now + kTolerance; ++it) {
    // Skip rather than stop: the map is sorted by time, so a step too new for this round can stand
    // before an older one that is also due.
    if (it->first.second >= mark) continue;
    Step step = std::move(it->second);
    steps_.erase(it);
    return step;
  }
  return std::nullopt;
}

void AdSchedule::clear() {
  std::map<std::pair<double, std::uint64_t>, Step> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(steps_);
  }
  // Steps hold adverts' states and the game's completions: let them go unlocked.
}

}  // namespace platform
