#include "engine/physics/bullet_access.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::bullet {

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
      if (o == self || !o->hasContactResponse()) return false;
      const physics_detail::Actor* a = physics_detail::actor_of(o);
      return !a || impl.layers_collide(layer, impl.contact_layer(*a));
    }
    const physics_detail::Impl& impl;
    const btCollisionObject* self;
    int layer;
  };
  auto& impl = physics_.impl();
  Closest ray(from, to, impl, rigid_body(chassis_), chassis_.game_object().layer());
  impl.dynamics.rayTest(from, to, ray);
  if (!ray.hasHit()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  result.m_distFraction = ray.m_closestHitFraction;
  return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace engine::bullet
