/*
 * Fires the WorkToDone bindings whenever a Player-tagged collider enters, passing this object's
 * name as a prefix.
 */
#include "game/parking_jam/CallEvent.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

void CallEvent::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("Player")) return;
  engine::fire_bindings(WorkToDone, game_object().name() + ": ");
}

}  // namespace game
