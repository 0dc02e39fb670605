#pragma once
// At the end of the track the driving camera hands over to the ending camera.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class endpartiii : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> rcccam, endingcam;

  void on_trigger_enter(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<endpartiii>& t);
};

}  // namespace game
