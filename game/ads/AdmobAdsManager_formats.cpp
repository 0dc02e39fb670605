// The app-open advert. Its waterfall come later; until then its
// operations are there and does what it would with nothing loaded.
#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/Logging.h"

namespace game {

// ---- app-open advert ----

void AdmobAdsManager::LoadAppOpenAd() {}
void AdmobAdsManager::ShowAppOpenAd() {}

// Nothing in the game calls these two; they only mark the app-open advert in the log.
void AdmobAdsManager::showLoading() { Logging::Log("GG >> Showing loading Screen for App Open AD"); }
void AdmobAdsManager::hideLoading() { Logging::Log("GG >> Hiding loading Screen After App Open AD"); }

}  // namespace game
