#pragma once
// Turns the screen whenever its object is shown: landscape with the left side down, or
// portrait.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class OrientaionSetter : public engine::Behaviour {
 public:
  bool isLeftOriented = false;

  void on_enable() override;

  static void reflect(engine::TypeBuilder<OrientaionSetter>& t);
};

}  // namespace game
