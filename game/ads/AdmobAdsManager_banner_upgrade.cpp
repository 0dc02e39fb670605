// The small banner's upgrade between levels: a banner that loaded only at a cheaper
// tier asks again for a better one while the one it has stays on screen.
#include <string>

#include "game/ads/BannerSlots.h"
#include "game/ads/KVT_AdIDs.h"

namespace game {
namespace {

using Manager = AdmobAdsManager;

const TierFlags kCheck = {&Manager::Check_SM_High_Ecpm, &Manager::Check_SM_Medium_Ecpm, &Manager::Check_SM_LowEcpm};

bool loaded_at_any_tier() {
  return Manager::SM_High_Ecpm_Loaded || Manager::SM_Medium_Ecpm_Loaded || Manager::SM_LowEcpm_Loaded;
}

}  // namespace

void AdmobAdsManager::CheckAndLoadSmallBanner() {
  const bool loading = smallBannerStatus == AdLoadingStatus::Loading;
  if (SM_High_Ecpm_Loaded || loading || !isAdmobInitialized || !KVT_AdIDs::IfUseSmallBanner) {
    if (SM_High_Ecpm_Loaded) Logging::Log("SmallBanner Already at H_Ecpm");
    if (loading) Logging::Log("SmallBanner Already  Loading");
    return;
  }
  if (SM_Medium_Ecpm_Loaded) {
    Logging::Log("SM at Mediem_Ecpm__Now Sending Request to H_Ecpm");
    if (!Check_SM_High_Ecpm && !Check_SM_Medium_Ecpm) return;
    Logging::Log("CC  LoadRequest_H_Ecpm");
    upgrade_attempt(kHighTier);
    return;
  }
  if (SM_LowEcpm_Loaded) {
    Logging::Log("SM at Low_Ecpm__Now Sending Request to H_Ecpm");
    if (Check_SM_High_Ecpm) {
      Logging::Log("CC   LoadRequest_H_Ecpm");
      SM_MediumECPM.subscribe(*this, &Manager::CheckAndLoadSmallBanner);
      upgrade_attempt(kHighTier);
    } else if (Check_SM_Medium_Ecpm) {
      Logging::Log("CC   LoadRequest_M_Ecpm");
      upgrade_attempt(kMediumTier);
    }
    return;
  }
  // No small banner at any tier: start over from High with fresh views.
  Logging::Log("Error Banner is not Loaded,, resending all banner request");
  const BannerSlots& s = banner_slots(BannerFormat::Small);
  set_tier(s.flags, kHighTier);
  set_tier(kCheck, kHighTier);
  const char* before[] = {nullptr, "GG >> Admob:smallBanner:Destroy Medium", "GG >> Admob:smallBanner:Destroy Low"};
  for (int t = kHighTier; t <= kLowTier; ++t)
    if (auto& view = this->*s.views[tier_index(t)]) {
      if (before[t]) Logging::Log(before[t]);
      view->destroy();
      view.reset();
    }
  SM_MediumECPM.clear();
  SmallBannerMediumECPM.clear();
  SmallBannerLowEcpm.clear();
  LoadSmallBanner();
}

// A fresh view for the tier with the upgrade's own handlers (loaded and failed only);
// the state stays as it is, so the banner on screen still counts as loaded.
void AdmobAdsManager::upgrade_attempt(int tier) {
  const BannerSlots& s = banner_slots(BannerFormat::Small);
  auto& view = this->*s.views[tier_index(tier)];
  if (view) view->destroy();
  view = make_banner(BannerFormat::Small, tier);
  if (!view) return;
  attach_banner_handlers(view, tier, {&Manager::upgrade_loaded, &Manager::upgrade_failed, nullptr, nullptr, nullptr});
  start_banner_load(view);
}

void AdmobAdsManager::upgrade_loaded(int tier) {
  const BannerSlots& s = banner_slots(BannerFormat::Small);
  if (!tier_flag(kCheck, tier)) return;
  smallBannerStatus = AdLoadingStatus::Loaded;
  Logging::Log(tier == kHighTier ? "New smallBanner:Loaded_H_Ecpm" : "CC  smallBanner:Loaded_M_Ecpm");
  set_tier(kCheck, kHighTier);
  set_tier(s.flags, tier);
  SM_MediumECPM.unsubscribe(*this, &Manager::CheckAndLoadSmallBanner);
  isSmallBannerLoaded = true;
  SmallBannerShowdOnce = false;
  if (tier == kHighTier && (SM_Medium_Ecpm_Loaded || SM_LowEcpm_Loaded)) {
    SM_Medium_Ecpm_Loaded = SM_LowEcpm_Loaded = false;
    SM_High_Ecpm_Loaded = true;
  }
  if (tier == kMediumTier && SM_LowEcpm_Loaded) {
    SM_LowEcpm_Loaded = false;
    SM_Medium_Ecpm_Loaded = true;
  }
}

void AdmobAdsManager::upgrade_failed(int tier, const std::string&) {
  if (tier == kMediumTier) {
    if (Check_SM_Medium_Ecpm) {
      Logging::Log("CC   smallBanner:NoInventory_M_Ecpm :: ");
      set_tier(kCheck, kHighTier);
      SM_MediumECPM.unsubscribe(*this, &Manager::CheckAndLoadSmallBanner);
      smallBannerStatus = loaded_at_any_tier() ? AdLoadingStatus::Loaded : AdLoadingStatus::NoInventory;
    }
    Logging::Log("smallBanner:_M_Ecpm_Failed _to_load");
    return;
  }
  if (!Check_SM_High_Ecpm) return;
  Logging::Log("ReRequested  smallBanner:NoInventory_H_Ecpm");
  set_tier(kCheck, kMediumTier);
  if (SM_High_Ecpm_Loaded) {
    smallBannerStatus = AdLoadingStatus::Loaded;
    SM_MediumECPM.unsubscribe(*this, &Manager::CheckAndLoadSmallBanner);
    set_tier(kCheck, kHighTier);
  } else if (SM_Medium_Ecpm_Loaded) {
    smallBannerStatus = AdLoadingStatus::Loaded;
    SM_MediumECPM.unsubscribe(*this, &Manager::CheckAndLoadSmallBanner);
  }
  if (SM_LowEcpm_Loaded) {
    smallBannerStatus = AdLoadingStatus::Loaded;
    // Asks for Medium next (the upgrade's step for a Low banner).
    if (SM_MediumECPM.armed()) SM_MediumECPM.fire();
  }
}

}  // namespace game
