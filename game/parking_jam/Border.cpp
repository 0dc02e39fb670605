/*
 * Both kinds of touch end in hand_over, which ignores objects without the Player tag or a
 * PlayerControl. For a car it shuts off input first and then enables the path agent, if there is
 * one.
 */
#include "game/parking_jam/Border.h"

#include "engine/core/game_object.h"
#include "engine/log/console.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "game/parking_jam/PlayerControl.h"

namespace game {

void Border::on_trigger_enter(engine::Collider& other) { hand_over(other.game_object()); }

void Border::on_collision_enter(const engine::Collision& c) {
  if (c.game_object) hand_over(*c.game_object);
}

void Border::hand_over(engine::GameObject& car) {
  if (!car.compare_tag("Player")) return;
  auto* pc = car.get_component<PlayerControl>();
  if (!pc) return;
  engine::console().log("WHAT!!!!!!!!!!!");
  pc->InputDisable = true;
  if (auto* p = pc->path.get()) p->set_enabled(true);
}

}  // namespace game
