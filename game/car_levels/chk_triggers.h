#pragma once
// A walk-up zone: when the hero walks in, the stick and jump button make way for the
// interaction button, and this character stands still in its idle pose.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class chk_triggers : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Interact, jump, followarrow, fade;
  // The animation controller this character's animator is given when the hero walks in.
  std::string idleController = "Krell_idle";

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void go_in();

  static void reflect(engine::TypeBuilder<chk_triggers>& t);
};

}  // namespace game
