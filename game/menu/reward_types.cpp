#include "engine/reflect/registry.h"
#include "game/game_types.h"

namespace game {

void register_reward_types(engine::Registry& r) { (void)r; }

}  // namespace game
