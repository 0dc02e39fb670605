#pragma once
// A struck animal: plays its death clip and is gone 5 s later.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class DestroyObject : public engine::Behaviour {
 public:
  float animationSpeed = 1.f;

  void start() override;

  static void reflect(engine::TypeBuilder<DestroyObject>& t);
};

}  // namespace game
