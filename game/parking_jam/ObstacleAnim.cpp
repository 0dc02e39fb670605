/*
 * Fires the "hit" animation when a collider tagged "Player" enters; PlayerControl also calls Hit
 * directly when a car runs into something tagged "Obstacle".
 */
#include "game/parking_jam/ObstacleAnim.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

void ObstacleAnim::Hit() {
  if (auto* a = Anim.get()) a->set_trigger("hit");
}

void ObstacleAnim::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag("Player")) Hit();
}

void ObstacleAnim::reflect(engine::TypeBuilder<ObstacleAnim>& t) {
  t.field("Anim", &ObstacleAnim::Anim).op("Hit", &ObstacleAnim::Hit);
}

}  // namespace game
