/*
 * Maintains the lists that the frame loop's walks run over. A behaviour enters the start queue
 * through add or wake, and moves to the sorted runnable list when run_starts starts it. Flags on
 * the behaviour keep it from being queued or listed twice. Removal is lazy: walks and teardown
 * only set flags, and drop_dead erases later.
 */
#include "engine/core/behaviour_roster.h"

namespace engine {

void BehaviourRoster::add(Behaviour& b) {
  // Numbers start at 1, so 0 marks a behaviour never added, which wake ignores.
  b.order_ = next_order_++;
  all_.push_back(&b);
  queue_start(b);
}

void BehaviourRoster::wake(Behaviour& b) {
  if (b.order_ == 0 || b.destroyed()) return;  // a prototype's, or one on its way out
  if (b.started_)
    list(b);
  else
    queue_start(b);
}

void BehaviourRoster::queue_start(Behaviour& b) {
  if (b.started_ || b.start_queued_) return;
  b.start_queued_ = true;
  start_queue_.push_back({b.order_, b.weak_from_this(), &b});
}

void BehaviourRoster::list(Behaviour& b) {
  if (b.listed_) return;
  b.listed_ = true;
  // Tells a running each_runnable that positions may have shifted and must be looked up again.
  ++inserts_;
  // Mostly the newest behaviour, so mostly a push at the back.
  if (runnable_.empty() || runnable_.back()->order_ < b.order_) {
    runnable_.push_back(&b);
    return;
  }
  // With orders 2, 5 and 9 listed, 7 goes in before 9.
  auto at = std::upper_bound(runnable_.begin(), runnable_.end(), b.order_,
                             [](std::uint64_t o, const Behaviour* x) { return o < x->order_; });
  runnable_.insert(at, &b);
}

// With batch orders 3, 7, 9, i at 0, after 3 and limit 12, queued orders 2, 8 and 12 yield only 8,
// placed between 7 and 9.
void BehaviourRoster::pull_into(std::vector<Waiting>& batch, std::size_t i, std::uint64_t after,
                                std::uint64_t limit) {
  std::vector<Waiting> later;
  std::erase_if(start_queue_, [&](Waiting& w) {
    if (w.order <= after || w.order >= limit) return false;
    later.push_back(std::move(w));
    return true;
  });
  if (later.empty()) return;
  auto by_order = [](const Waiting& x, const Waiting& y) { return x.order < y.order; };
  for (Waiting& w : later) {
    auto at = std::upper_bound(batch.begin() + static_cast<std::ptrdiff_t>(i) + 1, batch.end(), w, by_order);
    batch.insert(at, std::move(w));
  }
}

void BehaviourRoster::drop_dead() {
  if (dead_) {
    std::erase_if(all_, [](const Behaviour* b) { return b->destroyed(); });
    std::erase_if(runnable_, [](Behaviour* b) {
      if (!b->destroyed()) return false;
      b->listed_ = false;
      return true;
    });
    dead_ = false;
  }
  // Behaviours that merely stopped running stay listed during a walk, since erasing them would
  // shift the indices it uses.
  if (stale_ && walking_ == 0) {
    std::erase_if(runnable_, [](Behaviour* b) {
      if (runs(*b)) return false;
      // Without this reset, list() would refuse the behaviour when it is woken again.
      b->listed_ = false;
      return true;
    });
    stale_ = false;
  }
}

void BehaviourRoster::clear() {
  all_.clear();
  start_queue_.clear();
  runnable_.clear();
  dead_ = stale_ = false;
}

}  // namespace engine
