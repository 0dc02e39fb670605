#pragma once
// A button's interstitial: the ad manager is found by its type when the component is
// created, and showAD asks it for an interstitial.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "game/ads/MediationHandler.h"

namespace game {

class AdsHandler : public engine::Behaviour {
 public:
  engine::Ref<MediationHandler> mediationHandler;

  void awake() override;
  void showAD();

  static void reflect(engine::TypeBuilder<AdsHandler>& t);
};

}  // namespace game
