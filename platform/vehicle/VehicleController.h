#pragma once
// The car's drive on Bullet's raycast vehicle: four wheels on suspension rays, engine
// torque on the rear wheels, steering on the front ones, brakes on all four and a
// handbrake on the rear. It needs a dynamic Rigidbody on its own object (the car body)
// and four VehicleWheel children.
//
// Inputs have two layers, as on the phone:
//  - what the player holds (hold(): the on-screen buttons, the window's keys, a QA
//    `drive` command, the driver bot), copied into the inputs at every frame update;
//  - the inputs themselves (gasInput ... clutchInput), which game code may override
//    after that copy, in its own update or physics step. The drive applies them inside
//    the physics step, after every behaviour's fixed_update, so an override made there
//    counts in the same step.
//
// Gas drives forward; brake slows a car that rolls forward and, once it is nearly
// still, drives it backwards (direction -1), as a phone racer's pedal does; in reverse
// the gas brakes, and gas on a car no longer rolling back selects forward again. The
// clutch at 1 disengages the engine (no drive torque); it is automatic: every frame's
// copy of the hold engages it again, so only a clutch set in the physics step counts.
// cutGas cuts the drive torque until the gas is released. A released car rolls out to
// a stop. Speeds are km/h; `speed` is refreshed every physics step (game code may set
// it, e.g. to 0, which lasts until the next step). A kinematic car is not driven, but
// its wheels still report the ground.
#include <array>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/VehicleWheel.h"

namespace platform {

namespace vehicle_detail {
struct Drive;
}

enum class DriveControl { Gas, Brake, Steer, Handbrake, Nitro };

class VehicleController : public engine::Behaviour {
 public:
  VehicleController();
  ~VehicleController() override;

  // ---- inputs (after the player's hold is copied in) ----
  float gasInput = 0;        // 0..1
  float brakeInput = 0;      // 0..1
  float steerInput = 0;      // -1 (left) .. 1 (right)
  float handbrakeInput = 0;  // 0..1
  float clutchInput = 0;     // 0 engaged .. 1 disengaged
  bool cutGas = false;       // no drive torque until the gas is released
  bool canControl = true;    // without it the player's hold is ignored (inputs stay as set)

  // ---- read-outs ----
  float speed = 0;    // km/h, along the car's forward axis, never negative
  int direction = 1;  // 1 forward, -1 reverse (the gear the pedals selected)

  // ---- scene references ----
  // Centre-of-mass point: the car body's centre of mass is kept there (low, so the car
  // neither rolls in corners nor tips on landings); its forward is the boost direction.
  engine::Ref<engine::GameObject> COM;
  engine::Ref<VehicleWheel> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
      RearRightWheelCollider;
  // The on-screen buttons of the driving canvas (any may be empty).
  engine::Ref<DriveButton> gasButton, brakeButton, leftButton, rightButton, handbrakeButton, NOSButton;

  // ---- tuning (designer fields) ----
  // Tuned for a car of about 1200 kg on four wheels of radius 0.36; forces are newtons
  // and scale with nothing, so a much heavier car needs more of them.
  float maxspeed = 160;            // km/h, no drive torque above it
  float maxReverseSpeed = 30;      // km/h
  float engineTorque = 5200;       // N at the rear wheels' contact, full gas
  float reverseTorque = 3000;      // N, full brake pedal in reverse
  float brakeTorque = 3000;        // N per wheel at full brake
  float handbrakeTorque = 4000;    // N per rear wheel at full handbrake
  float rollResistance = 1.2f;     // m/s^2 of slowing while coasting, so a released car rolls out
  float airDrag = 0.4f;            // N per (m/s)^2
  float steerAngle = 32;           // degrees at full lock, at standstill
  float highspeedsteerAngle = 10;  // degrees at full lock from 60% of maxspeed up
  float steerSpeed = 160;          // degrees per second the front wheels turn
  float nitroTorque = 1.6f;        // drive multiplier while the nitro button is pressed
  // Stiff enough that the track's downforce at top speed does not bottom the springs.
  float suspensionStiffness = 70;     // per kg of car: N/m of each spring = stiffness x mass
  float suspensionDamping = 4.5f;     // rebound, per kg of car
  float suspensionCompression = 3.5f; // bump, per kg of car
  float frictionSlip = 2.2f;       // tyre grip: the most sideways/forward force per unit of load
  float rollInfluence = 0.08f;     // 0: cornering never rolls the body, 1: as a real car

  // The player's hold: buttons pressed, keys down, QA `drive`, the driver bot. Gas,
  // brake, handbrake and nitro press (value > 0) or release the matching button when
  // one is set, so its bindings fire as for a finger.
  void hold(DriveControl control, float value);
  float held(DriveControl control) const;
  void release_all();

  // Ground contact of wheel i (0 FL, 1 FR, 2 RL, 3 RR) as of the last physics step.
  bool wheel_grounded(int i) const;
  int wheels_grounded() const;
  // The forward axis of COM (of the car when COM is empty), world space.
  engine::Vec3 com_forward() const;
  // The car's world velocity in km/h along its forward axis (negative backwards).
  float forward_speed_kmh() const;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;
  void on_destroy() override;

 private:
  friend struct vehicle_detail::Drive;
  void copy_hold();
  bool nitro_pressed() const;
  void build_drive();
  void drop_drive();
  bool wheels_changed() const;
  void follow_com();
  std::unique_ptr<vehicle_detail::Drive> drive_;
  std::array<float, 5> hold_{};
  bool no_body_reported_ = false;
};

}  // namespace platform
