#pragma once
// The vehicle controller's follow camera: behind and above the car, turning with its
// heading and pulled back a little with speed. It follows in the late update. The
// rig is this object; the camera proper is usually a child.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"

namespace platform {

class VehicleCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> playerCar;
  float distance = 6.5f;
  float height = 2.2f;
  float heightOffset = 1.2f;  // the point looked at, above the car
  float rotationDamping = 3;  // per second; <= 0 snaps
  float heightDamping = 2;
  // A car that moves farther than this in one frame was put somewhere (a reset, a fall
  // caught by a fail zone): the camera jumps with it rather than ease up through the
  // road from where the car was.
  static constexpr float kTeleportDistance = 12;

  void late_update() override;
  // Straight to the spot behind the car (a level start, a car put back).
  void snap();

 private:
  // blend_* = share of the gap to close now (1 = snap).
  void place(float blend_heading, float blend_height);
  float heading_ = 0;
  engine::Vec3 last_car_{};  // degrees about the world up axis
  float rig_height_ = 0;
  bool placed_ = false;
};

}  // namespace platform
