#pragma once
// Keeps its object facing Target.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class LookAtObject : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Target;

  // After every frame step, so it faces where Target ended up this frame.
  void late_update() override;

  static void reflect(engine::TypeBuilder<LookAtObject>& t);
};

}  // namespace game
