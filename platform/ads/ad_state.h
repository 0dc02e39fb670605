#pragma once
// What an advert object shares with the SDK's scheduled steps. Steps hold the state,
// never the object, so an advert can go away while its answer is on the way; the SDK
// clears `sdk` when it goes first, and the object then does nothing.
#include <memory>
#include <mutex>
#include <optional>

#include "platform/ads/mobile_ads.h"

namespace platform {

struct AdState {
  virtual ~AdState() = default;
  // A banner on screen says where it is (called with `mutex` held).
  virtual std::optional<VisibleBanner> visible_banner() const { return std::nullopt; }

  std::mutex mutex;
  MobileAds::Impl* sdk = nullptr;
  bool destroyed = false;
  bool loading = false;
  bool loaded = false;

  bool usable() const { return sdk && !destroyed; }
};

// Runs `f(owner)` if the advert object is alive. The lock is not held while the
// handlers run (they may take locks of their own, call back into their advert or drop
// it); nothing can drop the advert meanwhile, because handlers run only while the main
// loop waits for them, and advert objects belong to the main loop and the handlers.
// Raise one event per call: a handler may destroy the advert before the next one.
template <class S, class F>
void with_owner(const std::shared_ptr<S>& s, F&& f) {
  decltype(s->owner) owner = nullptr;
  {
    std::lock_guard lock(s->mutex);
    if (s->usable()) owner = s->owner;
  }
  if (owner) f(*owner);
}

// Marks the advert destroyed (once): it no longer counts as live and raises nothing.
void retire(AdState& s);

}  // namespace platform
