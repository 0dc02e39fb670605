#pragma once
// The bicycle's drive: a throttle (forward_acceleration, 0..1) pushes the bicycle
// along its forward axis up to forward_speed_limit; brake slows it to a stop. Without
// activeControl the rider's input is ignored and the bicycle rolls out. The drive runs
// in the physics step, so nothing moves while the time scale is 0.
//
// A dynamic body gets its forward velocity set every step (gravity keeps its vertical
// part); a kinematic body, or an object without a body, is moved along its forward
// axis. Speeds are metres per second.
#include "engine/core/behaviour.h"

namespace platform {

class BicycleController : public engine::Behaviour {
 public:
  // ---- inputs and state the game reads and writes ----
  float forward_acceleration = 0;  // throttle, 0..1 (values outside are clamped)
  float speed = 0;                 // current forward speed; the game may set it (to 0)
  float forward_speed_limit = 10;  // top speed under full throttle
  bool brake = false;
  bool activeControl = true;

  // ---- tuning ----
  float acceleration = 4;         // m/s^2 at full throttle
  float brake_deceleration = 12;  // m/s^2 while braking
  float coast_deceleration = 1;   // m/s^2 rolling out without throttle

  void fixed_update() override;

  // The speed after one step of dt seconds with the current inputs.
  float next_speed(float dt) const;
  // speed / forward_speed_limit, 0 when the limit is not positive.
  float speed_ratio() const;

 private:
  void drive(float dt);
};

}  // namespace platform
