#pragma once
// Pushes every body near it away once, when it starts: sits on explosion effects.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class ExplosionForce : public engine::Behaviour {
 public:
  float radius = 30;
  float power = 10;

  void start() override;

  static void reflect(engine::TypeBuilder<ExplosionForce>& t);
};

}  // namespace game
