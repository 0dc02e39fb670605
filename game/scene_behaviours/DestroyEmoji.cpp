/*
 * Hands the object to the world's delayed destroy once, in start, so no update counts the time.
 */
#include "game/scene_behaviours/DestroyEmoji.h"

#include "engine/core/world.h"

namespace game {

void DestroyEmoji::start() { world().destroy(game_object(), DestroyTime); }

void DestroyEmoji::reflect(engine::TypeBuilder<DestroyEmoji>& t) { t.field("DestroyTime", &DestroyEmoji::DestroyTime); }

}  // namespace game
