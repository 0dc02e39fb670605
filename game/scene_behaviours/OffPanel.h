#pragma once
// Hides another object whenever its own panel is closed.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class OffPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> OffObject;

  void on_disable() override;

  static void reflect(engine::TypeBuilder<OffPanel>& t);
};

}  // namespace game
