#pragma once
// A label over a camera change that hides itself 1.5 s (game time) after it is shown.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class enabledCamera : public engine::Behaviour {
 public:
  void on_enable() override;
  void hide();

  static void reflect(engine::TypeBuilder<enabledCamera>& t);
};

}  // namespace game
