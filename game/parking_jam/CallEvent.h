#pragma once
// Runs the actions set in the scene when a car drives in.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"
#include "engine/ui/binding.h"

namespace game {

class CallEvent : public engine::Behaviour {
 public:
  std::vector<engine::Binding> WorkToDone;

  void on_trigger_enter(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<CallEvent>&) {}
};

}  // namespace game
