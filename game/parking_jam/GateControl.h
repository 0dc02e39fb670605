#pragma once
// The barrier at the exit: up for the first car that drives in, down again 2 s after a
// car drives out (even when another is still under it); every car gets a happy face.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class GateControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> GateAnim;
  bool Up = false;

  void GateDown();

  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<GateControl>& t);
};

}  // namespace game
