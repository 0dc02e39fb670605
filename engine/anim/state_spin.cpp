/*
 * Adds each frame's share of a turn to an angle while the animator is in the named state, and
 * applies it on top of the rotation saved in awake.
 */
#include "engine/anim/state_spin.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

void StateSpin::awake() { rest_ = transform().local_rotation(); }

void StateSpin::update() {
  const Animator* a = animator.get();
  if (!a || !a->is_in_state(state)) return;
  float length = 1;
  for (const AnimatorState& s : a->states())
    if (s.name == state) length = s.length;
  if (!(length > 0)) return;
  const Time& t = world().time();
  const float dt = a->unscaled_time ? t.unscaled_delta_time() : t.delta_time();
  // With turns 2, speed 1, length 4 and dt 0.5 this adds 90 degrees.
  angle_ = std::fmod(angle_ + 360 * turns * a->speed * dt / length, 360.f);
  // fmod keeps the sign, so turning backwards can leave a negative angle.
  if (angle_ < 0) angle_ += 360;
  transform().set_local_rotation(rest_ * Quat::axis_angle(axis, angle_));
}

}  // namespace engine
