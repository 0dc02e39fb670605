#pragma once
// Sends moving props back to the start of their paths when a car drives through.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "platform/path/SplineMover.h"

namespace game {

class ResetPath : public engine::Behaviour {
 public:
  std::vector<engine::Ref<platform::SplineMover>> AllPath;

  void on_trigger_enter(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<ResetPath>& t) { t.field("AllPath", &ResetPath::AllPath); }
};

}  // namespace game
