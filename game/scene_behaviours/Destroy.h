#pragma once
// Removes whatever player object runs into it.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class Destroy : public engine::Behaviour {
 public:
  void on_collision_enter(const engine::Collision& c) override;
  void on_trigger_enter(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<Destroy>& t);
};

}  // namespace game
