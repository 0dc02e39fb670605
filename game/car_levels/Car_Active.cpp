/*
 * Draws a number from 1 to 5 as the object wakes and shows the matching car. The other four are
 * not touched, so they have to be hidden in the scene beforehand.
 */
#include "game/car_levels/Car_Active.h"

#include "engine/core/world.h"
#include "game/car_levels/car_run_util.h"

namespace game {

void Car_Active::awake() {
  const engine::Ref<engine::GameObject>* cars[] = {&car1, &car2, &car3, &car4, &car5};
  int pick = world().random().range_inclusive(1, 5);
  car_run::show(*cars[pick - 1], true);
}

void Car_Active::reflect(engine::TypeBuilder<Car_Active>& t) {
  t.field("car1", &Car_Active::car1)
      .field("car2", &Car_Active::car2)
      .field("car3", &Car_Active::car3)
      .field("car4", &Car_Active::car4)
      .field("car5", &Car_Active::car5);
}

}  // namespace game
