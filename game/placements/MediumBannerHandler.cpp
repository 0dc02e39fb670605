/*
 * Ties the medium banner to activation: enabling asks for it, disabling hides it.
 */
#include "game/placements/MediumBannerHandler.h"

#include "game/placements/ad_calls.h"

namespace game {

void MediumBannerHandler::on_enable() { placements::show_medium_banner_bottom_left(); }

void MediumBannerHandler::on_disable() {
  placements::with_ads([](AdmobAdsManager& a) { a.HideMediumBannerEvent(); });
}

}  // namespace game
