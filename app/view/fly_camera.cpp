/*
 * Flies the scene's main camera by held keys: each step turns the look angles first, then moves
 * along the new direction. The angles live in this object after the first step, so a rotation set
 * on the camera elsewhere is overwritten by the next one.
 */
#include "app/view/fly_camera.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace app::view {

void FlyCamera::step(engine::World& w, double seconds) {
  engine::Camera* cam = engine::Camera::main(w);
  if (!cam) return;
  engine::Transform& t = cam->game_object().transform();
  if (!placed_) {
    const engine::Vec3 e = t.rotation().euler_angles();
    // Euler angles can read 350 for a camera 10 degrees up; that must become -10, or the clamp
    // below would throw it to 89, almost straight down.
    pitch_ = e.x > 180 ? e.x - 360 : e.x;
    yaw_ = e.y;
    placed_ = true;
  }
  const float dt = static_cast<float>(seconds);
  yaw_ += axis(FlyKey::TurnRight, FlyKey::TurnLeft) * kDegreesPerSecond * dt;
  pitch_ = std::clamp(pitch_ + axis(FlyKey::TurnDown, FlyKey::TurnUp) * kDegreesPerSecond * dt, -89.f, 89.f);
  const engine::Quat look = engine::Quat::euler(pitch_, yaw_, 0);
  const float speed = kMetresPerSecond * (held(FlyKey::Fast) ? kFastFactor : 1) * dt;
  const engine::Vec3 move = look * engine::Vec3::forward() * axis(FlyKey::Forward, FlyKey::Back) +
                            look * engine::Vec3::right() * axis(FlyKey::Right, FlyKey::Left) +
                            engine::Vec3::up() * axis(FlyKey::Up, FlyKey::Down);
  t.set_position_and_rotation(t.position() + move * speed, look);
}

}  // namespace app::view
