#pragma once
// A reaction picture that clears itself away after DestroyTime seconds.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class DestroyEmoji : public engine::Behaviour {
 public:
  float DestroyTime = 3.f;

  void start() override;

  static void reflect(engine::TypeBuilder<DestroyEmoji>& t);
};

}  // namespace game
