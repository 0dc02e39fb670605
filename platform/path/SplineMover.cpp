/*
 * Drives the object from point to point while playing, spending each frame's travel distance along
 * the path and turning toward the next point.
 */
#include "platform/path/SplineMover.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/quat.h"

namespace platform {

// Points that practically coincide give no direction to look in, so the old rotation stays.
void SplineMover::face(engine::Vec3 towards) {
  engine::Vec3 d = towards - transform().position();
  if (d.sqr_length() > 1e-8f) transform().set_rotation(engine::Quat::look_rotation(d));
}

void SplineMover::ResetToStart() {
  playing_ = false;
  next_ = 1;
  if (points.empty()) return;
  transform().set_position(points.front());
  if (points.size() > 1) face(points[1]);
}

// Distance left over at a point carries on to the next: with 5 to travel and a gap of 3, 2 remain
// beyond the point.
void SplineMover::update() {
  if (!playing_ || at_end() || !(speed > 0) || !std::isfinite(speed)) return;
  float left = speed * world().time().delta_time();
  // A fast mover may pass several points in one frame.
  while (left > 0 && !at_end()) {
    const engine::Vec3 here = transform().position(), to = points[next_];
    const float gap = engine::distance(here, to);
    if (gap <= left) {
      transform().set_position(to);
      left -= gap;
      ++next_;
      if (!at_end()) face(points[next_]);
    } else {
      transform().set_position(here + (to - here) * (left / gap));
      face(to);
      left = 0;
    }
  }
}

}  // namespace platform
