#include "game/shell/LoadingTN.h"

#include <cmath>

#include "engine/core/world.h"

namespace game {

void LoadingTN::on_enable() {
  if (first_activation()) invoke("LoadingWait", 0.002f);
}

float LoadingTN::frame_advance() const {
  float dt = world().time().delta_time();
  if (dt > 0.f) {
    float step = Speed / dt;
    if (std::isfinite(step)) return step;
  }
  // A frame without game time (time scale 0) would divide by zero. The bar then goes
  // to the end Speed points at, where the unbounded step would have pushed it, and
  // never holds inf or NaN.
  return Speed > 0.f ? 1.f : (Speed < 0.f ? -1.f : 0.f);
}

void LoadingTN::reflect(engine::TypeBuilder<LoadingTN>& t) { reflect_loader(t); }

}  // namespace game
