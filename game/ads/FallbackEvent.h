#pragma once
// A tier fallback: the list of load operations to run when a price tier fails. Its only
// subscribers are the manager's own load operations. Arming twice leaves two
// subscriptions, and firing runs the operation once per subscription; the load guard
// makes every run after the first a no-op, so one request results.
//
// Subscriptions hold the manager weakly: the lists are process-wide, and a manager that
// is gone (a QA restart, a finished test) must neither be called nor count as armed.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/ref.h"

namespace game {

template <class Owner>
class FallbackEvent {
 public:
  using Operation = void (Owner::*)();

  void subscribe(Owner& owner, Operation op) {
    prune();
    subs_.push_back({engine::Ref<Owner>(owner), op});
  }
  // Removes one subscription of `op` for `owner`, if there is one.
  void unsubscribe(Owner& owner, Operation op) {
    prune();
    auto it = std::find_if(subs_.rbegin(), subs_.rend(),
                           [&](const Subscription& s) { return s.op == op && s.owner == &owner; });
    if (it != subs_.rend()) subs_.erase(std::next(it).base());
  }
  bool armed() const { return subscriptions() > 0; }
  std::size_t subscriptions() const {
    return static_cast<std::size_t>(
        std::count_if(subs_.begin(), subs_.end(), [](const Subscription& s) { return s.owner.alive(); }));
  }
  // Runs every subscription once, on the list as it was when fired: the operations it
  // runs arm other fallbacks (and may arm this one) meanwhile.
  void fire() {
    prune();
    std::vector<Subscription> now = subs_;
    for (const Subscription& s : now)
      if (Owner* o = s.owner.get()) (o->*s.op)();
  }
  void clear() { subs_.clear(); }

 private:
  struct Subscription {
    engine::Ref<Owner> owner;
    Operation op;
  };
  void prune() {
    std::erase_if(subs_, [](const Subscription& s) { return !s.owner.alive(); });
  }
  std::vector<Subscription> subs_;
};

}  // namespace game
