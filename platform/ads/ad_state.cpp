/*
 * Ends an advert's shared state; the destroyed flag keeps an explicit destroy() followed by the
 * destructor from releasing it twice.
 */
#include "platform/ads/ad_state.h"

#include "platform/ads/mobile_ads_impl.h"

namespace platform {

void retire(AdState& s) {
  std::lock_guard lock(s.mutex);
  if (s.destroyed) return;
  s.destroyed = true;
  s.loaded = false;
  if (s.sdk) s.sdk->release();
}

}  // namespace platform
