/*
 * Start passes DelayDestroy to the world's delayed destroy, so the value must be set before start
 * runs.
 */
#include "game/scene_behaviours/DestroyObjectDelay.h"

#include "engine/core/world.h"

namespace game {

void DestroyObjectDelay::start() { world().destroy(game_object(), DelayDestroy); }

void DestroyObjectDelay::reflect(engine::TypeBuilder<DestroyObjectDelay>& t) {
  t.field("DelayDestroy", &DestroyObjectDelay::DelayDestroy);
}

}  // namespace game
