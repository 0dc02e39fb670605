#pragma once
// Puts its display car back on show whenever the screen it sits on is shown.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class Cars_On : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Car;

  void on_enable() override;

  static void reflect(engine::TypeBuilder<Cars_On>& t);
};

}  // namespace game
