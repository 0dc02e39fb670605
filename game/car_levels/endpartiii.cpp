/*
 * Reacts only to objects tagged Player, and only on entry: the switch to the ending camera is
 * one-way, as nothing here brings rcccam back.
 */
#include "game/car_levels/endpartiii.h"

#include "engine/physics/collider.h"
#include "game/car_levels/car_run_util.h"

namespace game {

void endpartiii::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("Player")) return;
  car_run::show(rcccam, false);
  car_run::show(endingcam, true);
}

void endpartiii::reflect(engine::TypeBuilder<endpartiii>& t) {
  t.field("rcccam", &endpartiii::rcccam).field("endingcam", &endpartiii::endingcam);
}

}  // namespace game
