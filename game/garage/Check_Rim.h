#pragma once
// Brings the play button back (and the reward marker down) whenever it is shown.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class Check_Rim : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> play, reward;
  std::int32_t v = 0;

  void awake() override;
  void on_enable() override;

  static void reflect(engine::TypeBuilder<Check_Rim>& t);

 private:
  void check();
};

}  // namespace game
