/*
 * Runs the on_open bindings at every activation, passing the object's name as prefix.
 */
#include "game/car_levels/OnOpenCalls.h"

#include <string>

#include "engine/core/game_object.h"

namespace game {

void OnOpenCalls::on_enable() {
  engine::fire_bindings(on_open, game_object().name() + ": ");
}

}  // namespace game
