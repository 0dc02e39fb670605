#pragma once
// Spins a track decoration around a centre object, about the world's up axis.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class rotation : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;

  void fixed_update() override;

  static void reflect(engine::TypeBuilder<rotation>& t);
};

}  // namespace game
