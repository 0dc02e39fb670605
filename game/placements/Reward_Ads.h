#pragma once
// A button whose rewarded advert runs operations bound in the scene: a locked level's
// one-time try, the fail panel's revive. A tap runs `OnAsk` at once (the revive's
// countdown stops) and asks `Ad` for a rewarded advert; the reward, paid only while
// this component is still the one that asked and only once, runs `OnReward` in order.
// No advert, a skipped one or no network runs nothing more.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/binding.h"
#include "game/placements/new_AD_Call.h"

namespace game {

class Reward_Ads : public engine::Behaviour {
 public:
  engine::Ref<new_AD_Call> Ad;
  std::vector<engine::Binding> OnAsk;
  std::vector<engine::Binding> OnReward;

  void OnClick();
  void Watch_Now();

  static void reflect(engine::TypeBuilder<Reward_Ads>& t);
};

}  // namespace game
