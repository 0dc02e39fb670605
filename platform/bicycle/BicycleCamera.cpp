/*
 * Both late_update() and snap() go through place(), which moves the camera towards its spot first
 * and then aims it from the new position.
 */
#include "platform/bicycle/BicycleCamera.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace platform {

using engine::Vec3;

void BicycleCamera::late_update() {
  // At rate 5 and a 0.02 s frame the blend is 1 - exp(-0.1), about 0.095.
  const float dt = world().time().delta_time();
  // Frame-rate independent easing: the same share of the gap closes per second.
  place(follow_rate > 0 ? 1 - std::exp(-follow_rate * dt) : 1.f);
}

void BicycleCamera::snap() { place(1); }

void BicycleCamera::place(float blend) {
  engine::GameObject* t = target.get();
  if (!t || t == &game_object()) return;
  const engine::Transform& tt = t->transform();
  Vec3 spot = tt.position() + tt.rotation() * offset;
  engine::Transform& me = transform();
  me.set_position(engine::lerp(me.position(), spot, blend));
  Vec3 look = tt.position() + Vec3::up() * look_height;
  // Within 0.001 units of the look point there is no usable direction, so the rotation stays.
  if ((look - me.position()).sqr_length() > 1e-6f) me.look_at(look);
}

}  // namespace platform
