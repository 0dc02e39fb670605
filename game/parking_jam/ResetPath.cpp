/*
 * Restarts every mover in the list when a "Player" collider enters, skipping empty references;
 * each is rewound before it plays.
 */
#include "game/parking_jam/ResetPath.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

void ResetPath::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("Player")) return;
  for (auto& m : AllPath)
    if (auto* mover = m.get()) {
      mover->ResetToStart();
      mover->Play();
    }
}

}  // namespace game
