// Banners and the app-open advert. Their waterfalls come later; until then every
// operation is there and does what it would with nothing loaded.
#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/Logging.h"

namespace game {

// ---- banners ----

bool AdmobAdsManager::IsMediumBannerReady() { return false; }
bool AdmobAdsManager::IsSmallBannerReady() { return false; }
bool AdmobAdsManager::IsSmallAdaptiveBannerReady() { return false; }
bool AdmobAdsManager::IsSmallSmartBannerReady() { return false; }
void AdmobAdsManager::LoadSmallBanner() {}
void AdmobAdsManager::LoadMediumBanner() {}
void AdmobAdsManager::LoadSmallAdaptiveBanner() {}
void AdmobAdsManager::LoadSmallSmartBanner() {}
void AdmobAdsManager::ShowSmallBanner(platform::AdPosition) {}
void AdmobAdsManager::ShowSmallAdaptiveBanner(platform::AdPosition) {}
void AdmobAdsManager::ShowSmallSmartBanner(platform::AdPosition) {}
void AdmobAdsManager::ShowMediumBanner(platform::AdPosition) {}
void AdmobAdsManager::HideSmallBannerEvent() {}
void AdmobAdsManager::HideSmallAdaptiveBannerEvent() {}
void AdmobAdsManager::HideSmallSmartBannerEvent() {}
void AdmobAdsManager::HideMediumBannerEvent() {}
void AdmobAdsManager::CheckAndLoadSmallBanner() {}
void AdmobAdsManager::DestroyMediumBannerEvent() {}

// ---- app-open advert ----

void AdmobAdsManager::LoadAppOpenAd() {}
void AdmobAdsManager::ShowAppOpenAd() {}

// Nothing in the game calls these two; they only mark the app-open advert in the log.
void AdmobAdsManager::showLoading() { Logging::Log("GG >> Showing loading Screen for App Open AD"); }
void AdmobAdsManager::hideLoading() { Logging::Log("GG >> Hiding loading Screen After App Open AD"); }

}  // namespace game
