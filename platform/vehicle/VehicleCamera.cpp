/*
 * Keeps a camera rig behind and above the car, easing a stored heading and height toward the car's
 * each late update. The first placement and any sudden jump of the car skip the easing.
 */
#include "platform/vehicle/VehicleCamera.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/follow_math.h"

namespace platform {

using engine::Vec3;

namespace {

// Extra metres behind the car per km/h, and the most it pulls back.
constexpr float kPullPerKmh = 0.01f;
// At 150 km/h the pull is 1.5; from 200 upward it stays at 2.
constexpr float kMaxPull = 2.f;

}  // namespace

void VehicleCamera::late_update() {
  const float dt = world().time().delta_time();
  if (!placed_) {
    snap();
    return;
  }
  // last_car_ is refreshed at each placement, so this measures the car's travel since then, with
  // squared lengths compared to avoid a root.
  if (const engine::GameObject* car = playerCar.get();
      car && (car->transform().position() - last_car_).sqr_length() > kTeleportDistance * kTeleportDistance) {
    snap();
    return;
  }
  place(follow::blend(rotationDamping, dt), follow::blend(heightDamping, dt));
}

void VehicleCamera::snap() { place(1, 1); }

void VehicleCamera::place(float blend_heading, float blend_height) {
  engine::GameObject* car = playerCar.get();
  if (!car || car == &game_object()) return;
  const engine::Transform& ct = car->transform();
  const Vec3 at = ct.position();
  last_car_ = at;
  // There is nothing to ease from yet, so heading and height start at the car's own. Without a car
  // placed_ stays false and the next late update tries again.
  if (!placed_) {
    heading_ = follow::heading_of(ct.forward(), 0);
    rig_height_ = at.y + height;
    blend_heading = blend_height = 1;
    placed_ = true;
  }
  heading_ = follow::lerp_angle(heading_, follow::heading_of(ct.forward(), heading_), blend_heading);
  rig_height_ += (at.y + height - rig_height_) * blend_height;
  float pull = 0;
  if (auto* drive = car->get_component<VehicleController>()) pull = std::min(drive->speed * kPullPerKmh, kMaxPull);
  Vec3 spot = at - follow::ahead_of(heading_) * (distance + pull);
  spot.y = rig_height_;
  engine::Transform& me = transform();
  me.set_position(spot);
  const Vec3 look = at + Vec3::up() * heightOffset;
  // Looking at a point the camera already occupies has no direction, so the rotation is left
  // alone.
  if ((look - spot).sqr_length() > 1e-6f) me.look_at(look);
}

}  // namespace platform
