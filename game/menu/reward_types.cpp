#include "engine/reflect/registry.h"
#include "game/game_types.h"
#include "game/menu/Collect_Card.h"
#include "game/menu/Mydailyreward.h"
#include "game/menu/rewardtimecalculator.h"
#include "game/menu/zu_cardopen.h"
#include "game/menu/zu_rewards.h"

namespace game {

void register_reward_types(engine::Registry& r) {
  r.add<Mydailyreward>("Mydailyreward");
  r.add<rewardtimecalculator>("rewardtimecalculator");
  r.add<zu_rewards>("zu_rewards");
  r.add<zu_cardopen>("zu_cardopen");
  r.add<Collect_Card>("Collect_Card");
}

}  // namespace game
