/*
 * Swings the camera round point while a direction flag is held. Only start reads the target's
 * position, so the orbit does not follow a target that moves later. Each frame update turns at
 * most one held flag into a small step, and rotate_around applies it.
 */
#include "game/garage/camorbit.h"

#include "engine/math/quat.h"

namespace game {

void camorbit::start() {
  if (engine::GameObject* t = target.get()) point = t->transform().position();
  transform().look_at(point);
}

// Rotating the offset keeps the distance to point, and turning the orientation by the same
// quaternion keeps the point at the same place in view.
void camorbit::rotate_around(engine::Vec3 axis, float degrees) {
  const engine::Quat q = engine::Quat::axis_angle(axis, degrees);
  engine::Transform& me = transform();
  me.set_position_and_rotation(point + q * (me.position() - point), q * me.rotation());
}

void camorbit::update() {
  // An x of 8 gives 2 degrees per frame.
  const float step = x * 0.25f;
  // The first held direction wins: up, down, right, left.
  if (up) rotate_around({-1, 0, 0}, step);
  else if (down) rotate_around({1, 0, 0}, step);
  else if (right) rotate_around({0, 1, 0}, step);
  else if (left) rotate_around({0, -1, 0}, step);
}

void camorbit::reflect(engine::TypeBuilder<camorbit>& t) {
  t.field("target", &camorbit::target)
      .field("point", &camorbit::point)
      .field("x", &camorbit::x)
      .field("up", &camorbit::up)
      .field("down", &camorbit::down)
      .field("left", &camorbit::left)
      .field("right", &camorbit::right)
      .field("speedMod", &camorbit::speedMod)
      .field("cameraRotateSpeed", &camorbit::cameraRotateSpeed)
      .field("y", &camorbit::y)
      .field("rotatio", &camorbit::rotatio);
}

}  // namespace game
