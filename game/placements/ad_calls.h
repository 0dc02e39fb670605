#pragma once
// What the placement components ask of the ad manager: each call goes to
// AdmobAdsManager.Instance and is skipped when there is none (a scene opened on its
// own), as every advert that is not there is skipped.
#include "game/ads/AdmobAdsManager.h"

namespace game::placements {

template <class F>
void with_ads(F&& f) {
  if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) f(*ads);
}

// The two banner places of the placements: the small banner at the top, the medium
// banner in the bottom-left corner.
inline void show_small_banner_top() {
  with_ads([](AdmobAdsManager& a) { a.ShowSmallBanner(platform::AdPosition::Top); });
}
inline void show_medium_banner_bottom_left() {
  with_ads([](AdmobAdsManager& a) { a.ShowMediumBanner(platform::AdPosition::BottomLeft); });
}

}  // namespace game::placements
