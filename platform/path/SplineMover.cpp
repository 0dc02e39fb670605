#include "platform/path/SplineMover.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace platform {

void SplineMover::start() {
  if (!points.empty()) transform().set_position(points[0]);
}

void SplineMover::reset_to_start() {
  next_ = 1;
  if (!points.empty()) transform().set_position(points[0]);
}

void SplineMover::fixed_update() {
  if (points.size() < 2) return;
  float step = speed * world().time().fixed_delta_time();
  engine::Transform& t = transform();
  while (step > 0) {
    if (next_ >= points.size()) {
      if (!loop) return;
      next_ = 0;
    }
    engine::Vec3 to = points[next_] - t.position();
    float d = to.length();
    if (d <= step) {
      t.set_position(points[next_]);
      step -= d;
      ++next_;
      if (d == 0 && step > 0 && points.size() < 2) return;
      continue;
    }
    t.set_position(t.position() + to * (step / d));
    step = 0;
  }
}

}  // namespace platform
