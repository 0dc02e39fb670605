#include "game/parking_jam/CallEvent.h"

#include "engine/core/game_object.h"
#include "engine/log/console.h"
#include "engine/physics/collider.h"

namespace game {

void CallEvent::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("Player")) return;
  for (const engine::Binding& b : WorkToDone)
    if (std::string problem = engine::fire_binding(b); !problem.empty()) engine::console().warning(problem);
}

}  // namespace game
