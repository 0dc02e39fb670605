#pragma once
// On the car selection panel: the first time it opens after Next in a car level, the
// reward card is shown over it, so the player picks the card whose item the
// customisation screen's reward mode then offers.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class RewardCardOnNext : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Card;
  bool Shown = false;  // once per menu visit

  void on_enable() override;

  static void reflect(engine::TypeBuilder<RewardCardOnNext>& t);
};

}  // namespace game
