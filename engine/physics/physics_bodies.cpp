// A Rigidbody's Bullet body: its compound shape, mass, freeze flags and gravity.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {
namespace {

constexpr float kMinMass = 1e-7f;
constexpr float kSleepSpeed = 0.1f;  // m/s and rad/s, held for Bullet's 2 s

// A body that moves more than half its thinnest size in one step is swept, so a car
// landing from a jump cannot pass through a thin ramp.
void apply_sweep(BodyState& b) {
  btRigidBody& body = *b.body;
  if (b.kinematic || b.parts.empty()) {
    body.setCcdMotionThreshold(0);
    return;
  }
  btTransform id;
  id.setIdentity();
  btVector3 min, max;
  body.getCollisionShape()->getAabb(id, min, max);
  btVector3 size = max - min;
  btScalar thinnest = std::min({size.x(), size.y(), size.z()});
  body.setCcdMotionThreshold(0.5f * thinnest);
  body.setCcdSweptSphereRadius(0.2f * thinnest);
}

// Principal moments of the whole body about its centre of mass. Each collider gets a
// share of the mass by volume; products of inertia are left out, as Bullet wants a
// diagonal tensor and the game's bodies are near enough symmetric.
btVector3 body_inertia(const BodyState& b, float mass) {
  if (b.parts.empty()) return btVector3(1, 1, 1) * (0.1f * mass);  // a ball of half a metre
  float total = 0;
  for (const ColliderState* p : b.parts) total += std::max(p->volume, 1e-9f);
  btVector3 sum(0, 0, 0);
  for (const ColliderState* p : b.parts) {
    float m = mass * std::max(p->volume, 1e-9f) / total;
    btVector3 own;
    p->shape->calculateLocalInertia(m, own);
    btMatrix3x3 r(to_bt(p->local.rotation));
    Vec3 d = p->local.position - b.com;
    float d2 = d.sqr_length();
    float dk[3] = {d.x, d.y, d.z};
    for (int k = 0; k < 3; ++k) {
      btScalar rotated = 0;
      for (int j = 0; j < 3; ++j) rotated += r[k][j] * r[k][j] * own[j];
      sum[k] += rotated + m * (d2 - dk[k] * dk[k]);
    }
  }
  return sum;
}

Vec3 auto_center_of_mass(const BodyState& b) {
  if (b.parts.empty()) return {};
  float total = 0;
  Vec3 sum{};
  for (const ColliderState* p : b.parts) {
    float v = std::max(p->volume, 1e-9f);
    sum += p->local.position * v;
    total += v;
  }
  return sum / total;
}

void apply_mass(BodyState& b) {
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (b.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // setMassProps(0) marks it static; a kinematic body must not be, or Bullet would
    // never read its moves.
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    float m = b.mass > kMinMass ? b.mass : kMinMass;  // also catches NaN
    body.setMassProps(m, body_inertia(b, m));
    body.setCollisionFlags(flags);
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  body.updateInertiaTensor();
}

void mask_velocity(btRigidBody& body) {
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

}  // namespace

BodyState::BodyState(Rigidbody& r) : owner(&r), compound(std::make_unique<btCompoundShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get(), btVector3(0.1f, 0.1f, 0.1f));
  // Bullet's own thresholds (0.8 m/s) would put a slowly rolling ball to sleep.
  info.m_linearSleepingThreshold = kSleepSpeed;
  info.m_angularSleepingThreshold = kSleepSpeed;
  body = std::make_unique<btRigidBody>(info);
  actor.body = this;
  body->setUserPointer(&actor);
}

btTransform Impl::body_frame(const Pose& p, Vec3 com) {
  return btTransform(to_bt(p.rotation), to_bt(p.position + p.rotation * com));
}

Pose Impl::object_frame(const btTransform& t, Vec3 com) {
  Quat r = from_bt(t.getRotation());
  return {from_bt(t.getOrigin()) - r * com, r};
}

void Impl::rebuild_body(BodyState& b) {
  Rigidbody& rb = *b.owner;
  GameObject& obj = rb.game_object();
  const bool was_in = b.in_world;
  const bool was_kinematic = b.kinematic;
  const btTransform before = b.body->getWorldTransform();
  if (b.in_world) {
    dynamics.removeRigidBody(b.body.get());
    b.in_world = false;
  }
  b.kinematic = rb.is_kinematic();
  b.mass = rb.mass;
  b.explicit_com = rb.center_of_mass_;

  b.parts.clear();
  for (ColliderState* c : b.children) {
    ensure_shape(*c);
    c->local = collider_local_pose(*c->owner, obj);
    if (c->shape) b.parts.push_back(c);
  }
  b.com = b.explicit_com ? *b.explicit_com : auto_center_of_mass(b);
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
  // One collider sitting at the centre of mass is the body's shape itself: Bullet only
  // sweeps convex bodies against tunnelling, and it is cheaper than a compound.
  const bool single = b.parts.size() == 1 && b.parts[0]->local.position - b.com == Vec3{} &&
                      b.parts[0]->local.rotation == Quat{};
  if (!single)
    for (ColliderState* p : b.parts)
      compound->addChildShape(btTransform(to_bt(p->local.rotation), to_bt(p->local.position - b.com)),
                              p->shape.get());
  b.body->setCollisionShape(single ? b.parts[0]->shape.get() : compound.get());
  b.compound = std::move(compound);

  apply_mass(b);
  apply_sweep(b);
  apply_constraints(b);
  apply_gravity(b);

  b.pose = object_pose(obj);
  btTransform t = body_frame(b.pose, b.com);
  if (!was_in) {
    // A body entering the world has no earlier pose a kinematic move could start from.
    b.body->setCenterOfMassTransform(t);
    b.body->setInterpolationWorldTransform(t);
  } else if (!(t == before)) {
    place_body(b, t);
  }
  if (was_in && was_kinematic && !b.kinematic) {
    // A kinematic body's speed is its last move over one step, a push that belonged to
    // that step (a put-back's jump made it thousands of m/s): released, it starts at rest.
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
  }
  dynamics.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.in_world = true;
  if (!b.kinematic) b.body->activate(true);
  dynamics.updateSingleAabb(b.body.get());
}

void Impl::apply_constraints(BodyState& b) {
  const std::uint32_t f = b.owner->constraints();
  auto free = [f](std::uint32_t flag) { return (f & flag) ? btScalar(0) : btScalar(1); };
  btRigidBody& body = *b.body;
  body.setLinearFactor(btVector3(free(kFreezePositionX), free(kFreezePositionY), free(kFreezePositionZ)));
  body.setAngularFactor(btVector3(free(kFreezeRotationX), free(kFreezeRotationY), free(kFreezeRotationZ)));
  // Bullet's gyroscopic term ignores the angular factor; frozen axes must not drift.
  int flags = body.getFlags();
  if (f & kFreezeRotation)
    flags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  else
    flags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  body.setFlags(flags);
  mask_velocity(body);
}

void Impl::apply_gravity(BodyState& b) {
  btRigidBody& body = *b.body;
  b.use_gravity = b.owner->use_gravity;
  int flags = body.getFlags();
  if (b.use_gravity && !b.kinematic) {
    body.setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(gravity);
  } else {
    body.setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

void Impl::teleport(BodyState& b, const Pose& p) {
  place_body(b, body_frame(p, b.com));
  if (!b.kinematic) b.body->activate(true);
  if (b.in_world) dynamics.updateSingleAabb(b.body.get());
}

void Impl::place_body(BodyState& b, const btTransform& t) {
  if (!b.kinematic) {
    b.body->setCenterOfMassTransform(t);
    return;
  }
  // A kinematic move starts from where the body was at the last step, however often it
  // is moved in between: the step turns the whole move into the velocity that pushes
  // others out of the way.
  btTransform start = b.body->getInterpolationWorldTransform();
  b.body->setCenterOfMassTransform(t);
  b.body->setInterpolationWorldTransform(start);
}

}  // namespace engine::physics_detail
