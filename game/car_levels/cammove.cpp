/*
 * Moves a camera in two passes. update shifts it by the direction flags; late_update then, if
 * there is a target, places it afresh behind that target. With a target the flags therefore affect
 * little more than the height, which is eased from the current value.
 */
#include "game/car_levels/cammove.h"

#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "game/car_levels/intro_util.h"

namespace game {

void cammove::update() {
  const float step = speed * world().time().delta_time();
  engine::Vec3 move{};
  if (forward) move = move + engine::Vec3::forward();
  if (back) move = move - engine::Vec3::forward();
  if (left) move = move - engine::Vec3::right();
  if (right) move = move + engine::Vec3::right();
  if (up) move = move + engine::Vec3::up();
  if (down) move = move - engine::Vec3::up();
  // Opposite flags cancel out. The sum is not normalized, so forward and right together move about
  // 1.41 times as fast as one alone.
  if (forward || back || left || right || up || down) transform().translate(move * step, engine::Space::Self);
}

void cammove::late_update() {
  engine::GameObject* t = target.get();
  if (!t) return;
  const float dt = world().time().delta_time();
  auto& cam = transform();
  const engine::Vec3 at = t->transform().position();
  const float yaw = intro::lerp_angle(cam.euler_angles().y, t->transform().euler_angles().y, rotationDamping * dt);
  const float wanted_height = at.y + height;
  float h = cam.position().y;
  float k = heightDamping * dt;
  // Without this cap a frame longer than 0.5 s, at damping 2, would carry the height past its
  // goal.
  if (k > 1) k = 1;
  h += (wanted_height - h) * k;
  // For a target at the origin and yaw 0, a distance of 6 puts the camera 6 units behind it.
  engine::Vec3 p = at - (engine::Quat::euler(0, yaw, 0) * engine::Vec3::forward()) * distance;
  p.y = h;
  cam.set_position(p);
  cam.look_at(at);
}

// A little look to the right, then to the left, for the camera's sweep over the stage.
engine::Routine cammove::View_Change() {
  co_await engine::wait_seconds(2);
  right = true;
  co_await engine::wait_seconds(0.5);
  right = false;
  // The left run lasts 0.2 s longer than the right one, so at constant speed the camera ends left
  // of its start.
  co_await engine::wait_seconds(0.6);
  left = true;
  co_await engine::wait_seconds(0.7);
  left = false;
}

void cammove::reflect(engine::TypeBuilder<cammove>& t) {
  t.field("forward", &cammove::forward)
      .field("back", &cammove::back)
      .field("left", &cammove::left)
      .field("right", &cammove::right)
      .field("up", &cammove::up)
      .field("down", &cammove::down)
      .field("speed", &cammove::speed)
      .field("target", &cammove::target)
      .field("distance", &cammove::distance)
      .field("height", &cammove::height)
      .field("heightDamping", &cammove::heightDamping)
      .field("rotationDamping", &cammove::rotationDamping)
      .op("View_Change", &cammove::View_Change);
}

}  // namespace game
