#pragma once
// Brings its panel up whenever the screen it sits on is shown.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class onenablePSelection : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Penel;

  void on_enable() override;

  static void reflect(engine::TypeBuilder<onenablePSelection>& t);
};

}  // namespace game
