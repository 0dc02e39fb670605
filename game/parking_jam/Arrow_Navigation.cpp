/*
 * Turns this object to face its target; without one, nothing changes.
 */
#include "game/parking_jam/Arrow_Navigation.h"

namespace game {

void Arrow_Navigation::late_update() {
  if (engine::GameObject* t = target.get()) transform().look_at(t->transform().position());
}

}  // namespace game
