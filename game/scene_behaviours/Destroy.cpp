#include "game/scene_behaviours/Destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"

namespace game {

void Destroy::on_collision_enter(const engine::Collision& c) {
  if (c.game_object && c.game_object->compare_tag("Player")) world().destroy(*c.game_object);
}

// A kinematic car is a trigger volume: its touch arrives as a trigger entry.
void Destroy::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag("Player")) world().destroy(other.game_object());
}

void Destroy::reflect(engine::TypeBuilder<Destroy>&) {}

}  // namespace game
