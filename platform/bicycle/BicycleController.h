#pragma once
// The bicycle's drive: a throttle (forward_acceleration, 0..1) pushes the bicycle
// along its forward axis up to forward_speed_limit; brake slows it to a stop; steer
// (-1 left .. 1 right) turns it, and the rider leans into the turn. Without
// activeControl the rider's input is ignored and the bicycle rolls out. The drive runs
// in the physics step, so nothing moves while the time scale is 0.
//
// A dynamic body is ridden: its rotation is frozen for the physics (a bicycle that
// Bullet could tip over would fall over by itself on a straight road) and the drive
// turns it instead: yaw from the steering, pitch from the road below while a wheel is
// on it, and kept in the air, so a ramp throws it up and it lands nose first or flat.
// Its velocity along the road is set every step; gravity keeps the vertical part in
// the air. The lean is a look only (`lean_pivot`, the rider and frame model).
//
// A kinematic body, or an object without a body (the menu's scenery bicycle), is
// moved along its forward axis. Speeds are metres per second.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/VehicleController.h"

namespace engine {
class Rigidbody;
}

namespace platform {

class BicycleController : public engine::Behaviour {
 public:
  // ---- inputs and state the game reads and writes ----
  float forward_acceleration = 0;  // throttle, 0..1 (values outside are clamped)
  float speed = 0;                 // current forward speed; the game may set it (to 0)
  float forward_speed_limit = 10;  // top speed under full throttle
  bool brake = false;
  bool activeControl = true;
  float steer = 0;  // -1 left .. 1 right (values outside are clamped)

  // The riding buttons; while any is set, or once hold() was used, the inputs above
  // are copied from them every physics step (the menu's bicycle sets its throttle
  // itself and has none).
  engine::Ref<DriveButton> pedalButton, brakeButton, leftButton, rightButton;

  // ---- read back ----
  float lean = 0;  // degrees the rider leans now, positive to the right

  // ---- tuning ----
  float acceleration = 4;         // m/s^2 at full throttle
  float brake_deceleration = 12;  // m/s^2 while braking
  float coast_deceleration = 1;   // m/s^2 rolling out without throttle
  float turn_rate = 75;           // degrees per second at full steer, from walking pace up
  float air_turn_share = 0.3f;    // share of the turn rate left in the air
  float max_lean = 28;            // degrees at full steer and speed
  float pitch_follow = 12;        // per second: how quickly the frame takes the road's slope
  float ground_probe = 0.45f;     // metres below the origin a wheel still counts as on the road
  engine::Ref<engine::GameObject> lean_pivot;  // leans with the turn; may be empty

  // The player's hold: keys down, QA `drive`, the rider bot. Gas (pedal) and brake
  // press or release their button when one is set, so its bindings fire as for a
  // finger; handbrake and nitro mean nothing on a bicycle.
  void hold(DriveControl control, float value);
  float held(DriveControl control) const;
  void release_all();

  void on_enable() override;
  void fixed_update() override;

  // The speed after one step of dt seconds with the current inputs.
  float next_speed(float dt) const;
  // speed / forward_speed_limit, 0 when the limit is not positive.
  float speed_ratio() const;
  // A wheel was on the road at the last physics step (always true without a dynamic body).
  bool grounded() const { return grounded_; }

 private:
  void drive(float dt);
  void ride(engine::Rigidbody& body, float dt);
  // The road's normal under the bicycle, if a wheel is on it.
  std::optional<engine::Vec3> road_below(const engine::Rigidbody& body) const;
  void show_lean(float dt);
  void copy_hold();

  float held_pedal_ = 0, held_brake_ = 0, held_steer_ = 0;
  bool held_ = false;

  bool grounded_ = true;
};

}  // namespace platform
