#pragma once
// Double coins: a rewarded advert doubles the whole coin balance "cashin". The grant is
// paid only for a request of this activation of the component, once.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"

namespace game {

class DoubleReward : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Reward;
  std::int32_t CoinValue = 0;
  bool isMainMenu = false;
  bool isGamePanel = false;
  engine::Ref<engine::Text> Rewardtxt;
  bool GiveReward = false;

  void on_enable() override;

  void Get_Coins();
  void Chk_Coins();

  static void reflect(engine::TypeBuilder<DoubleReward>& t);

 private:
  engine::Routine read_balance();
};

}  // namespace game
