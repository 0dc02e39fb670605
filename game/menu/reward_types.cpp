/*
 * Enters the five reward and card types in the registry that the caller passes in, with one
 * REGISTER_TYPE line for each type.
 */
#include "engine/reflect/registry.h"
#include "game/game_types.h"
#include "game/menu/Collect_Card.h"
#include "game/menu/Mydailyreward.h"
#include "game/menu/rewardtimecalculator.h"
#include "game/menu/zu_cardopen.h"
#include "game/menu/zu_rewards.h"

namespace game {

void register_reward_types(engine::Registry& r) {
  REGISTER_TYPE(r, Mydailyreward);
  REGISTER_TYPE(r, rewardtimecalculator);
  REGISTER_TYPE(r, zu_rewards);
  REGISTER_TYPE(r, zu_cardopen);
  REGISTER_TYPE(r, Collect_Card);
}

}  // namespace game
