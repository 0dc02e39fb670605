/*
 * Each frame a ray goes straight down from the object; without a hit within raycastLength the
 * rotation stays as it is.
 */
#include "game/car_levels/SetRotationOnLanding.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace game {

void SetRotationOnLanding::update() {
  auto hit = world().physics().raycast(transform().position(), -engine::Vec3::up(), raycastLength);
  if (!hit || !hit->game_object) return;
  engine::Quat q = transform().rotation();
  // Only the quaternion's x component is copied; y, z and w remain the object's own.
  q.x = hit->game_object->transform().rotation().x;
  transform().set_rotation(q);
}

void SetRotationOnLanding::reflect(engine::TypeBuilder<SetRotationOnLanding>& t) {
  t.field("raycastLength", &SetRotationOnLanding::raycastLength);
}

}  // namespace game
