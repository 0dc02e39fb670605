#pragma once
// A landing aid: copies the tilt of the ground below onto the object.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class SetRotationOnLanding : public engine::Behaviour {
 public:
  float raycastLength = 10;

  void update() override;

  static void reflect(engine::TypeBuilder<SetRotationOnLanding>& t);
};

}  // namespace game
