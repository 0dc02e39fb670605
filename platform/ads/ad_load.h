#pragma once
// The load of an advert object (interstitial, rewarded): recorded at once, answered
// after the latency on the SDK thread.
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/mobile_ads_impl.h"

namespace platform {

// Call with the state locked. A load while one is in flight is ignored (the request is
// still recorded: the game did ask); a load on a loaded advert loads it again. The
// state changes before the handlers run, so a failed-to-load handler may load again.
template <class S, class OnLoaded, class OnFailed>
void load_later(const std::shared_ptr<S>& s, AdKind kind, const std::string& unit_id, OnLoaded on_loaded,
                OnFailed on_failed) {
  MobileAds::Impl* sdk = s->sdk;
  if (!s->usable()) return;
  sdk->record(AdRecord::What::Request, kind, unit_id);
  if (s->loading) return;
  s->loading = true;
  sdk->after(sdk->latency(), [sdk, s, kind, unit_id, on_loaded, on_failed] {
    bool filled = sdk->fills(kind, unit_id);
    sdk->raise([&] {
      {
        std::lock_guard lock(s->mutex);
        if (!s->usable()) return;
        s->loading = false;
        s->loaded = filled;
      }
      if (filled)
        with_owner(s, on_loaded);
      else
        with_owner(s, on_failed);
    });
  });
}

}  // namespace platform
