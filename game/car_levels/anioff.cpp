/*
 * Two independent calls, each working on its own reference. The time scale belongs to the whole
 * world, so anioffcall replaces whatever scale was in force with 1, even when dance is empty.
 */
#include "game/car_levels/anioff.h"

#include "engine/core/world.h"
#include "game/car_levels/car_run_util.h"

namespace game {

void anioff::aniboobend() {
  if (auto* a = ani.get()) a->set_bool("end", true);
}

void anioff::anioffcall() {
  world().time().set_time_scale(1);
  car_run::show(dance, false);
}

void anioff::reflect(engine::TypeBuilder<anioff>& t) {
  t.field("ani", &anioff::ani)
      .field("dance", &anioff::dance)
      .op("aniboobend", &anioff::aniboobend)
      .op("anioffcall", &anioff::anioffcall);
}

}  // namespace game
