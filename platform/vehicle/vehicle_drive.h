#pragma once
// The Bullet side of VehicleController: a raycast vehicle on the car's own body, run as
// an action inside the physics step. Only VehicleController.cpp and vehicle_drive.cpp
// include this.
#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <array>
#include <cstddef>

#include "engine/core/ref.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/physics/bullet_access.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"

namespace platform::vehicle_detail {

inline constexpr std::size_t kWheels = 4;  // FL, FR, RL, RR

struct WheelSlot {
  engine::Ref<VehicleWheel> wheel;
  int index = -1;  // Bullet's wheel; -1 when the car has no wheel in this place
  bool front = false;
  engine::Vec3 hub;    // in the car's unscaled frame, as placed when the car was made
  engine::Quat rest;   // the wheel object's local rotation as placed
  engine::Vec3 rest_position;  // and its local position
  float steer_deg = 0;
  float roll_rad = 0;
  float lift = 0;  // how far the loaded spring lifts the wheel above its hub
  bool grounded = false;
};

// The engine's wheel rays choose what a wheel may stand on, except that boxes are
// measured exactly here: Bullet's ray against a large box (a long straight road) now
// and then misses it or comes out decimetres off, enough to make a fast car skip on
// flat ground. A static box counts whatever its layer (the engine does not tell us).
class PreciseRaycaster final : public btVehicleRaycaster {
 public:
  PreciseRaycaster(engine::PhysicsWorld& physics, engine::Rigidbody& body)
      : filter_(physics, body), physics_(physics), body_(body) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  engine::bullet::VehicleRaycaster filter_;
  engine::PhysicsWorld& physics_;
  engine::Rigidbody& body_;
};

// Made before the vehicle, which keeps a pointer to it.
struct RaycasterHolder {
  RaycasterHolder(engine::PhysicsWorld& physics, engine::Rigidbody& body) : raycaster(physics, body) {}
  PreciseRaycaster raycaster;
};

struct Drive final : RaycasterHolder, btRaycastVehicle {
  Drive(VehicleController& owner, engine::Rigidbody& body);
  ~Drive() override;
  Drive(const Drive&) = delete;
  Drive& operator=(const Drive&) = delete;

  // In and out of the physics step (the engine keeps it out while the body is).
  void join();
  void leave();
  bool drives(const engine::Rigidbody* body) const { return body_.get() == body && body; }
  void clear_contacts();
  // Steering, rolling and spring travel of the wheel objects, for the renderer; put
  // back as placed when the drive is taken apart.
  void pose_wheels();
  void unpose_wheels();

  void updateAction(btCollisionWorld* world, btScalar dt) override;

  std::array<WheelSlot, kWheels> wheels;

 private:
  void add_wheels();
  void refresh_wheels(const engine::Rigidbody& body, float handbrake);
  // Pedals, gear and steering into Bullet; true when they ask the car to move.
  bool apply_inputs(float dt, float forward_kmh, float mass);
  void read_back();

  VehicleController& car_;
  engine::Ref<engine::Rigidbody> body_;
  bool joined_ = false;
  float steer_deg_ = 0;
};

}  // namespace platform::vehicle_detail
