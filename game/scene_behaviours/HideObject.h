#pragma once
// Hides its own object HideDelay seconds after each time it is shown.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class HideObject : public engine::Behaviour {
 public:
  float HideDelay = 0.f;

  void OffObject();
  void on_enable() override;

  static void reflect(engine::TypeBuilder<HideObject>& t);
};

}  // namespace game
