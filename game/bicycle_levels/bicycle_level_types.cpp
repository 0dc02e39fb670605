/*
 * Registers the bicycle level's three behaviour types with the engine's registry; a new behaviour
 * for these levels needs its own line here.
 */
#include "engine/reflect/registry.h"
#include "game/bicycle_levels/CicleGameManager.h"
#include "game/bicycle_levels/Player.h"
#include "game/bicycle_levels/SetRotationOnLanding2.h"
#include "game/game_types.h"

namespace game {

void register_bicycle_level_types(engine::Registry& r) {
  REGISTER_TYPE(r, Player);
  REGISTER_TYPE(r, SetRotationOnLanding2);
  REGISTER_TYPE(r, CicleGameManager);
}

}  // namespace game
