/*
 * Applies speed times frame time as a separate turn for each enabled axis, x first; at speed 5 a
 * full turn about one axis takes 72 seconds.
 */
#include "game/car_levels/rotation1.h"

#include "engine/core/world.h"

namespace game {

void rotation1::update() {
  float deg = speed * world().time().delta_time();
  if (x) transform().rotate({deg, 0, 0});
  if (y) transform().rotate({0, deg, 0});
  if (z) transform().rotate({0, 0, deg});
}

void rotation1::reflect(engine::TypeBuilder<rotation1>& t) {
  t.field("x", &rotation1::x).field("y", &rotation1::y).field("z", &rotation1::z).field("speed", &rotation1::speed);
}

}  // namespace game
