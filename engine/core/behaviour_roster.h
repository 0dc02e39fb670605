#pragma once
// The behaviours of one world, kept so that a frame only touches the ones that take
// part in it:
//   all        every live behaviour, in creation order (app pause and resume go to each)
//   start queue   behaviours that may start: new ones, and not-yet-started ones whose
//              object became active or that were enabled since they were last looked at
//   runnable   started behaviours that may be active and enabled, in creation order
// A behaviour that is inactive or disabled is in neither of the last two, so it costs a
// frame nothing: the world tells the roster (wake) whenever one may have come back.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class BehaviourRoster {
 public:
  // A new behaviour of the world: it gets its place in creation order and waits to start.
  void add(Behaviour& b);
  // The behaviour's object became active in the hierarchy or the behaviour was enabled:
  // it may start, or run again.
  void wake(Behaviour& b);
  // Some behaviour was torn down; drop_dead lets go of it.
  void note_destroyed() { dead_ = true; }
  // Forgets torn-down behaviours and, outside any walk, those that stopped running.
  void drop_dead();
  void clear();

  const std::vector<Behaviour*>& all() const { return all_; }

  // Runs `start(b)` once for each waiting behaviour that is active and enabled, in
  // creation order. One started meanwhile may make others startable: those created
  // before this pass that come later in creation order start in it too, the rest wait
  // for the next pass (as a scan of every waiting behaviour in creation order would do).
  template <class F>
  void run_starts(F&& start);

  // Calls `fn(b)` for each started, active and enabled behaviour, in creation order, as
  // each one's turn comes (a callback may enable or disable others). Behaviours created
  // during the walk wait for the next one.
  template <class F>
  void each_runnable(F&& fn);

 private:
  struct Waiting {
    std::uint64_t order;
    std::weak_ptr<Component> keep;  // the queue outlives frames; this sees a freed one
    Behaviour* b;
  };
  static bool runs(const Behaviour& b) { return b.started_ && b.is_active_and_enabled(); }
  void queue_start(Behaviour& b);
  void list(Behaviour& b);
  // Moves queued behaviours with after < order < limit into `batch` behind position i.
  void pull_into(std::vector<Waiting>& batch, std::size_t i, std::uint64_t after, std::uint64_t limit);

  std::uint64_t next_order_ = 1;
  std::vector<Behaviour*> all_;
  std::vector<Waiting> start_queue_;
  std::vector<Behaviour*> runnable_;  // sorted by order_
  std::uint64_t inserts_ = 0;         // runnable_ insertions, so a walk notices them
  int walking_ = 0;
  bool dead_ = false;   // all_ and runnable_ may hold torn-down behaviours
  bool stale_ = false;  // runnable_ holds behaviours that no longer run
};

template <class F>
void BehaviourRoster::run_starts(F&& start) {
  if (start_queue_.empty()) return;
  const std::uint64_t limit = next_order_;
  std::vector<Waiting> batch = std::move(start_queue_);
  start_queue_.clear();
  std::sort(batch.begin(), batch.end(), [](const Waiting& x, const Waiting& y) { return x.order < y.order; });
  for (std::size_t i = 0; i < batch.size(); ++i) {
    auto keep = batch[i].keep.lock();
    Behaviour& b = *batch[i].b;
    if (!keep || b.destroyed()) continue;
    b.start_queued_ = false;
    if (b.started_ || !b.is_active_and_enabled()) continue;  // woken again when it comes back
    b.started_ = true;
    list(b);
    start(b);
    if (!start_queue_.empty()) pull_into(batch, i, b.order_, limit);
  }
}

template <class F>
void BehaviourRoster::each_runnable(F&& fn) {
  const std::uint64_t limit = next_order_;
  ++walking_;
  // Every listed behaviour is older than `limit` until a callback lists one; only then
  // do the place and the end of the walk need looking up again.
  std::size_t end = runnable_.size();
  for (std::size_t i = 0; i < end;) {
    Behaviour& b = *runnable_[i];
    if (!runs(b)) {
      stale_ = true;
      ++i;
      continue;
    }
    const std::uint64_t seen = inserts_;
    fn(b);
    if (inserts_ == seen) {
      ++i;
      continue;
    }
    auto order_after = [](std::uint64_t o, const Behaviour* x) { return o < x->order_; };
    auto first = runnable_.begin();
    i = static_cast<std::size_t>(std::upper_bound(first, runnable_.end(), b.order_, order_after) - first);
    end = static_cast<std::size_t>(std::upper_bound(first, runnable_.end(), limit - 1, order_after) - first);
  }
  --walking_;
}

}  // namespace engine
