#pragma once
// The shape the full-screen advert objects (interstitial, rewarded, rewarded
// interstitial, app-open) share: the state they share with the SDK's steps, how a show
// goes on the screen, and the load of the formats whose object exists only once the
// load has filled. Each format says only which of its events answer which moment.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_state.h"
#include "platform/ads/mobile_ads_impl.h"

namespace platform {

template <class Ad>
struct OwnedAdState : AdState {
  Ad* owner = nullptr;
};

// The constructor's part: the state points back at its advert, and the SDK counts it.
template <class S, class Ad>
std::shared_ptr<S> adopt_state(MobileAds& sdk, Ad* ad) {
  auto s = std::make_shared<S>();
  s->owner = ad;
  sdk.impl().adopt(s);
  return s;
}

template <class S>
bool loaded_now(const std::shared_ptr<S>& s) {
  std::lock_guard lock(s->mutex);
  return s->usable() && s->loaded;
}

// Which of a format's events answer each moment of a show.
template <class Ad>
struct ShowEvents {
  std::vector<AdEvent<> Ad::*> opened;             // in this order, then the paid event
  AdEvent<> Ad::* dismissed = nullptr;
  AdEvent<const AdError&> Ad::* failed = nullptr;  // none: a show that cannot be made raises nothing
  std::function<void(Ad&, const Reward&)> earned;  // none: not a rewarded format
};

// Puts the advert on the screen if it is loaded (else the SDK reports the failed show).
// One event per with_owner call: a handler may destroy the advert before the next one.
template <class Ad, class S>
void show_full_screen(const std::shared_ptr<S>& s, AdKind kind, const std::string& unit_id, ShowEvents<Ad> events) {
  std::lock_guard lock(s->mutex);
  if (!s->usable()) return;
  auto* sdk = s->sdk;
  FullScreenShow show;
  show.kind = kind;
  show.unit_id = unit_id;
  show.rewarded = static_cast<bool>(events.earned);
  show.present = [s, opened = events.opened, paid = sdk->paid_value(kind)] {
    for (auto event : opened) with_owner(s, [&](Ad& ad) { (ad.*event).raise(); });
    with_owner(s, [&](Ad& ad) { ad.on_paid_event.raise(paid); });
  };
  if (events.earned)
    show.earn = [s, earned = std::move(events.earned)](const Reward& r) {
      with_owner(s, [&](Ad& ad) { earned(ad, r); });
    };
  if (auto event = events.dismissed) show.dismiss = [s, event] { with_owner(s, [&](Ad& ad) { (ad.*event).raise(); }); };
  if (auto event = events.failed)
    show.fail = [s, event](const AdError& e) { with_owner(s, [&](Ad& ad) { (ad.*event).raise(e); }); };
  if (sdk->show_full_screen(std::move(show), s->loaded)) s->loaded = false;
}

// The formats whose advert object is made on the SDK thread once the load fills; the
// object goes to the completion, which decides whether to keep it. `mark_loaded` sets
// the new object's state loaded.
template <class Ad>
void load_when_filled(MobileAds& sdk, AdKind kind, const std::string& unit_id, typename Ad::Completion done,
                      void (*mark_loaded)(Ad&)) {
  auto& impl = sdk.impl();
  impl.record(AdRecord::What::Request, kind, unit_id);
  impl.after(impl.latency(), [&impl, kind, unit_id, mark_loaded, done = std::move(done)] {
    bool filled = impl.fills(kind, unit_id);
    impl.raise([&] {
      if (!filled) {
        AdError error;
        if (done) done(nullptr, &error);
        return;
      }
      auto ad = std::make_shared<Ad>(impl.owner, unit_id);
      mark_loaded(*ad);
      if (done) done(std::move(ad), nullptr);
    });
  });
}

}  // namespace platform
