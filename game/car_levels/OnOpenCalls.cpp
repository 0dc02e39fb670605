#include "game/car_levels/OnOpenCalls.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/console.h"

namespace game {

void OnOpenCalls::on_enable() {
  for (const engine::Binding& b : on_open)
    if (std::string err = engine::fire_binding(b); !err.empty())
      engine::console().error(game_object().name() + ": " + err);
}

}  // namespace game
