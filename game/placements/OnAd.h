#pragma once
// Shows its advert object whenever its own object is shown.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class OnAd : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> AdObject;

  void on_enable() override;

  static void reflect(engine::TypeBuilder<OnAd>& t);
};

}  // namespace game
