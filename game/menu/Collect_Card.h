#pragma once
// The "collect" text of the reward-card screen: replaces the card button and its hint
// for a few seconds each time it is shown.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class Collect_Card : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Collect, PopText, RewardBtn;

  void on_enable() override;
  void txt_off();

  static void reflect(engine::TypeBuilder<Collect_Card>& t);
};

}  // namespace game
