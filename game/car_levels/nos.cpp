/*
 * Mirrors a press of this button onto the pressed flag of NOSButton and onto the flame. Each press
 * needs its release: flag and flame stay on here until OnPointerUp runs.
 */
#include "game/car_levels/nos.h"

#include "game/car_levels/car_run_util.h"

namespace game {

void nos::OnPointerDown() {
  if (auto* b = NOSButton.get()) b->pressed = true;
  car_run::show(afterburn, true);
}

void nos::OnPointerUp() {
  if (auto* b = NOSButton.get()) b->pressed = false;
  car_run::show(afterburn, false);
}

void nos::reflect(engine::TypeBuilder<nos>& t) {
  t.field("NOSButton", &nos::NOSButton)
      .field("afterburn", &nos::afterburn)
      .op("OnPointerDown", &nos::OnPointerDown)
      .op("OnPointerUp", &nos::OnPointerUp);
}

}  // namespace game
