#pragma once
// Pulses one of two highlighted mode buttons, taking turns through "fmode".
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class On_Enable_1st : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> M1;  // each carries a scale-pulse Animation
  engine::Ref<engine::GameObject> M2;

  void Anim_on(std::int32_t a);
  void on_enable() override;

  static void reflect(engine::TypeBuilder<On_Enable_1st>& t);
};

}  // namespace game
