/*
 * Looks up the ad manager once, on waking, and forwards interstitial requests to it; while the
 * reference yields no manager, showAD does nothing.
 */
#include "game/placements/AdsHandler.h"

#include "engine/core/world.h"

namespace game {

void AdsHandler::awake() {
  if (MediationHandler* m = world().find_object_of_type<MediationHandler>()) mediationHandler = engine::Ref<MediationHandler>(*m);
}

void AdsHandler::showAD() {
  if (MediationHandler* m = mediationHandler.get()) m->ShowInterstitial();
}

void AdsHandler::reflect(engine::TypeBuilder<AdsHandler>& t) {
  t.field("mediationHandler", &AdsHandler::mediationHandler).op("showAD", &AdsHandler::showAD);
}

}  // namespace game
