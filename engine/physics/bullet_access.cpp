/*
 * Hands the vehicle code the Bullet objects behind the engine's components and finds the way back
 * through the actor attached to a Bullet object. Conversions and actions are passed on to the
 * physics internals. The wheel ray filters candidates by object and layer before Bullet tests
 * their shapes, and ray_enters_box() is a separate segment test that needs no world.
 */
#include "engine/physics/bullet_access.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::bullet {

// Points into the physics world's own state, so the caller must not delete it or keep it longer
// than that world.
btDiscreteDynamicsWorld* dynamics_world(PhysicsWorld& physics) { return &physics.impl().dynamics; }

btRigidBody* rigid_body(Rigidbody& body) { return body.physics_state().body.get(); }

void add_action(Rigidbody& body, btActionInterface* action) {
  body.world().physics().impl().add_action(body.physics_state(), action);
}

void remove_action(Rigidbody& body, btActionInterface* action) {
  body.world().physics().impl().remove_action(body.physics_state(), action);
}

Rigidbody* rigidbody_of(const btCollisionObject* object) {
  const physics_detail::Actor* a = physics_detail::actor_of(object);
  // Null also for a static collider, which has an actor but no body.
  return a && a->body ? a->body->owner : nullptr;
}

bool is_trigger(const btCollisionObject* object) {
  const physics_detail::Actor* a = physics_detail::actor_of(object);
  return a && a->collider && a->collider->trigger;
}

btVector3 to_bt(Vec3 v) { return physics_detail::to_bt(v); }
Vec3 from_bt(const btVector3& v) { return physics_detail::from_bt(v); }
btQuaternion to_bt(Quat q) { return physics_detail::to_bt(q); }
Quat from_bt(const btQuaternion& q) { return physics_detail::from_bt(q); }

VehicleRaycaster::VehicleRaycaster(PhysicsWorld& physics, Rigidbody& chassis) : physics_(physics), chassis_(chassis) {}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  struct Closest : btCollisionWorld::ClosestRayResultCallback {
    Closest(const btVector3& a, const btVector3& b, const physics_detail::Impl& impl, const btCollisionObject* self,
            int layer)
        : ClosestRayResultCallback(a, b), impl(impl), self(self), layer(layer) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // The car's own body is skipped because the ray would otherwise stop on the chassis; objects
      // without contact response cannot carry a wheel.
      if (o == self || !o->hasContactResponse()) return false;
      const physics_detail::Actor* a = physics_detail::actor_of(o);
      // Objects without an actor have no layer to compare, so they count as ground.
      return !a || impl.layers_collide(layer, impl.contact_layer(*a));
    }
    const physics_detail::Impl& impl;
    const btCollisionObject* self;
    int layer;
  };
  auto& impl = physics_.impl();
  Closest ray(from, to, impl, rigid_body(chassis_), chassis_.game_object().layer());
  impl.dynamics.rayTest(from, to, ray);
  // Null tells the vehicle that the wheel touches nothing; result is then left unchanged.
  if (!ray.hasHit()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  result.m_distFraction = ray.m_closestHitFraction;
  return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

// Narrows the stretch of the segment that lies between both faces on each axis. From (0, 0, -5) to
// (0, 0, 5) with half size 1, z gives t0 = 0.4 and t1 = 0.6, so fraction is 0.4 and normal (0, 0,
// -1). The outputs are written only on success.
bool ray_enters_box(const btVector3& a, const btVector3& b, const btVector3& half, btScalar& fraction,
                    btVector3& normal) {
  btScalar t_in = 0, t_out = 1;
  int axis = -1;
  btScalar side = 0;
  const btVector3 d = b - a;
  for (int i = 0; i < 3; ++i) {
    // Almost parallel to these faces: dividing would blow up, so the start alone decides whether
    // the segment can hit.
    if (std::fabs(d[i]) < 1e-9f) {
      if (a[i] < -half[i] || a[i] > half[i]) return false;
      continue;
    }
    btScalar t0 = (-half[i] - a[i]) / d[i];
    btScalar t1 = (half[i] - a[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > t_in) {
      t_in = t0;
      axis = i;
      side = d[i] > 0 ? -1 : 1;  // travelling up an axis meets its low face
    }
    t_out = std::min(t_out, t1);
    // Also rejects a box behind the start, where t_out falls below 0, and one beyond the end,
    // where t_in exceeds 1.
    if (t_in > t_out) return false;
  }
  // No face was crossed after the start; a start exactly on the entry face, with t0 = 0, counts as
  // inside too.
  if (axis < 0) return false;  // starts inside
  fraction = t_in;
  normal = btVector3(0, 0, 0);
  normal[axis] = side;
  return true;
}

}  // namespace engine::bullet
