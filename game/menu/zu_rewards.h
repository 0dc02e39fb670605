#pragma once
// The reward-card screen: each showing moves the card rotation on one step ("Rewards"),
// shows that step's card face and records the kind won under "Reward_numb" for the
// customisation screen's reward mode.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class zu_rewards : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> rewaBtn, PopText;
  engine::Ref<engine::GameObject> Rewards_color, Rewards_Rims, Rewards_Spoiler;
  engine::Ref<engine::GameObject> Rewards_color1, Rewards_Rims1, Rewards_Spoiler1;
  std::int32_t rewards = 0;

  void awake() override;
  void on_enable() override;
  void Off();

  // Kind of face shown at showing number `a`: 1 colour, 2 rims, 3 spoiler, 0 none.
  static int face_for(std::int32_t a);

  static void reflect(engine::TypeBuilder<zu_rewards>& t);
};

}  // namespace game
