#pragma once
// Bullet behind the engine's physics, for the platform layer's vehicle controllers only;
// game code never includes this.
//
// A Rigidbody's btRigidBody is made on first use and lives as long as the component,
// also while the body is disabled and out of the world, so a vehicle may keep the
// pointer. Its frame sits at the centre of mass (Rigidbody::center_of_mass()), not at
// the object's origin.
//
// Actions (btRaycastVehicle and the like) go through add_action / remove_action, never
// btDynamicsWorld::addAction directly: the engine keeps an action in the world exactly
// while its body takes part (out when the body is disabled or deactivated, back when it
// returns) and forgets it when the body is destroyed. Remove it before deleting it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>

#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

namespace bullet {

btDiscreteDynamicsWorld* dynamics_world(PhysicsWorld& physics);
btRigidBody* rigid_body(Rigidbody& body);

void add_action(Rigidbody& body, btActionInterface* action);
void remove_action(Rigidbody& body, btActionInterface* action);

// The components behind a Bullet object (nullptr for objects the engine did not make).
Rigidbody* rigidbody_of(const btCollisionObject* object);
bool is_trigger(const btCollisionObject* object);

btVector3 to_bt(Vec3 v);
Vec3 from_bt(const btVector3& v);
btQuaternion to_bt(Quat q);
Quat from_bt(const btQuaternion& q);

// Where the segment a..b, given in a box's own frame, enters the box of half size
// `half`: the fraction along it and the face's normal (box frame). False when it misses
// or starts inside. Bullet's own ray test against a box both misses and mismeasures
// large ones (a long road), so the engine's rays and the wheels use this instead.
bool ray_enters_box(const btVector3& a, const btVector3& b, const btVector3& half, btScalar& fraction,
                    btVector3& normal);

// Wheel rays that stand on what a car's wheels should: no triggers (coins and
// checkpoints), not the car itself, and only layers that collide with the car's layer.
class VehicleRaycaster final : public btVehicleRaycaster {
 public:
  VehicleRaycaster(PhysicsWorld& physics, Rigidbody& chassis);
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  PhysicsWorld& physics_;
  Rigidbody& chassis_;
};

}  // namespace bullet
}  // namespace engine
