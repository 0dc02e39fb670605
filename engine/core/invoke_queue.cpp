/*
 * Holds delayed calls in one list and works through it in the order they were scheduled.
 * Cancelled, finished and ownerless entries are only flagged, and the erase at the end of run
 * removes them, so indexes stay valid while a callback schedules or cancels.
 */
#include "engine/core/invoke_queue.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace engine {

void InvokeQueue::schedule(Behaviour& b, std::string name, double due, double rate, std::function<void()> fn) {
  invokes_.push_back({b.weak_from_this(), &b, std::move(name), due, rate, std::move(fn)});
}

void InvokeQueue::cancel(const Behaviour& b, std::string_view name) {
  for (auto& inv : invokes_)
    if (inv.key == &b && (name.empty() || inv.name == name)) inv.cancelled = true;
}

bool InvokeQueue::pending(const Behaviour& b, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& inv) {
    return !inv.cancelled && inv.key == &b && (name.empty() || inv.name == name) && !inv.owner.expired();
  });
}

void InvokeQueue::run(World& w, double now) {
  std::size_t n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled) continue;
    auto owner = invokes_[i].owner.lock();
    if (!owner || owner->destroyed()) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (invokes_[i].due > now + 1e-9) continue;
    auto fn = invokes_[i].fn;  // the call may add invokes and move the vector
    std::string name = invokes_[i].name;
    // Settled before the call, so a callback that cancels itself or asks pending sees the new
    // state. With due 2.0 and rate 0.5, a run at 2.1 sets 2.5, not 2.6, so lateness does not add
    // up; rate 0 lands just past now.
    if (invokes_[i].rate < 0)
      invokes_[i].cancelled = true;
    else
      invokes_[i].due = std::max(invokes_[i].due + invokes_[i].rate, invokes_[i].rate > 0 ? 0.0 : now + 1e-6);
    w.guarded(name.c_str(), *owner->as_behaviour(), fn);
  }
  std::erase_if(invokes_, [](const Invoke& inv) { return inv.cancelled; });
}

}  // namespace engine
