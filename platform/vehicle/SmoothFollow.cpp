#include "platform/vehicle/SmoothFollow.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/vehicle/follow_math.h"

namespace platform {

using engine::Vec3;

void SmoothFollow::late_update() {
  const float dt = world().time().delta_time();
  place(follow::blend(rotationDamping, dt), follow::blend(heightDamping, dt));
}

void SmoothFollow::snap() { place(1, 1); }

void SmoothFollow::place(float blend_heading, float blend_height) {
  engine::GameObject* t = target.get();
  if (!t || t == &game_object()) return;
  const engine::Transform& tt = t->transform();
  engine::Transform& me = transform();
  const Vec3 goal = tt.position();
  // The heading comes from the target's flattened forward axis, so a car on its roof
  // or nose-up in a jump does not swing the camera round.
  const float mine = follow::heading_of(me.forward(), 0);
  const float wanted = follow::heading_of(tt.forward(), mine);
  const float heading = follow::lerp_angle(mine, wanted, blend_heading);
  const float y = me.position().y + (goal.y + height - me.position().y) * blend_height;
  Vec3 spot = goal - follow::ahead_of(heading) * distance;
  spot.y = y;
  me.set_position(spot);
  if ((goal - spot).sqr_length() > 1e-6f) me.look_at(goal);
}

}  // namespace platform
