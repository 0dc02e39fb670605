// The bridge from the QA language's format names to the game's ad manager.
#include "app/ad_units.h"
#include "game/ads/AdUnitCatalogue.h"
#include "game/ads/AdmobAdsManager.h"

namespace app {

// Read at every call: the manager picks its record (test or production ids) when it
// is created, and a restart makes a new one.
std::string game_ad_unit_id(std::string_view format, int tier) {
  game::AdmobAdsManager* manager = game::AdmobAdsManager::Instance.get();
  return manager ? game::unit_id_for(manager->ADMOB_ID, format, tier) : std::string();
}

}  // namespace app
