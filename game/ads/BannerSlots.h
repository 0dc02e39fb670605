#pragma once
// Where each banner format keeps its state in the manager, for the banner files
// (AdmobAdsManager_banners.cpp, _banner_upgrade.cpp, _more_banners.cpp).
#include <array>
#include <memory>
#include <string>

#include "game/ads/AdmobAdsManager.h"
#include "game/ads/BannerTexts.h"

namespace game {

struct BannerSlots {
  using Manager = AdmobAdsManager;
  using ViewSlot = std::shared_ptr<platform::BannerView> Manager::*;

  BannerFormat format;
  AdLoadingStatus* status;
  TierFlags flags;
  // Armed by a High request (to Medium) and by a Medium request (to Low).
  std::array<Manager::Fallback*, 2> fallbacks;
  std::array<ViewSlot, 3> views;
  std::array<std::string AdmobId::*, 3> units;
  void (Manager::*load)();
};

const BannerSlots& banner_slots(BannerFormat format);
// The format's loaded marker (static for the small and medium banners).
bool& banner_loaded_marker(AdmobAdsManager& m, BannerFormat format);

}  // namespace game
