#pragma once
// An effect that removes itself DelayDestroy seconds after it starts.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class DestroyObjectDelay : public engine::Behaviour {
 public:
  float DelayDestroy = 3.5f;

  void start() override;

  static void reflect(engine::TypeBuilder<DestroyObjectDelay>& t);
};

}  // namespace game
