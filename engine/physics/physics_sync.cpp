// Each step: scene → Bullet before the simulation, Bullet → scene after it.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

void Impl::sync() {
  // Colliders whose body changed (re-parenting, a body enabled or disabled above them,
  // a body freed) or whose trigger flag was edited. Looking for the body means a walk
  // up the tree, so it is done only after the tree or the set of bodies changed.
  const std::uint64_t tree = world.hierarchy_stamp();
  const bool look_for_bodies = bodies_changed || tree != bodies_checked_at;
  bodies_changed = false;
  bodies_checked_at = tree;
  for (ColliderState* each : colliders) {
    ColliderState& c = *each;
    if (c.placed && c.owner->is_trigger != c.trigger) {
      drop_pairs(c);  // a solid pair and a trigger pair are different things
      replace(c);
    } else if (!c.placed || (look_for_bodies && live_body_for(*c.owner) != c.body)) {
      replace(c);
    }
  }
  for (BodyState* b : bodies) sync_body(*b);
  for (ColliderState* c : colliders)
    if (c->object) sync_own_object(*c);
  settle();
}

void Impl::sync_body(BodyState& b) {
  Rigidbody& rb = *b.owner;
  GameObject& obj = rb.game_object();
  bool rebuild = rb.is_kinematic() != b.kinematic || !same(rb.mass, b.mass) || rb.center_of_mass_ != b.explicit_com;
  for (ColliderState* c : b.children) {
    if (rebuild) break;
    rebuild = !(key_for(*c) == c->key) || !(collider_local_pose(*c->owner, obj) == c->local);
  }
  if (rebuild) rebuild_body(b);  // also takes the object's current pose
  if (rb.use_gravity != b.use_gravity) {
    apply_gravity(b);
    if (!b.kinematic) b.body->activate(true);
  }

  Pose now = object_pose(obj);
  if (now == b.pose && !b.move_position && !b.move_rotation) return;
  Pose target = now;
  if (b.move_position) target.position = *b.move_position;
  if (b.move_rotation) target.rotation = *b.move_rotation;
  b.write_back = b.move_position || b.move_rotation;
  b.move_position.reset();
  b.move_rotation.reset();
  teleport(b, target);
  b.pose = now;
}

void Impl::sync_own_object(ColliderState& c) {
  if (!(key_for(c) == c.key)) {
    replace(c);
    return;
  }
  btCollisionObject& o = *c.object;
  if (c.body && !btRigidBody::upcast(&o)) {
    // A trigger riding a body sleeps and wakes with it (see make_own_object).
    int want = c.body->body->isActive() ? ACTIVE_TAG : ISLAND_SLEEPING;
    if (o.getActivationState() != want) o.forceActivationState(want);
  }
  const std::uint64_t stamp = c.owner->transform().world_stamp();
  if (stamp == c.posed_stamp && c.owner->center == c.posed_center) return;  // nothing moved it
  Pose p = collider_world_pose(*c.owner);
  c.posed_stamp = stamp;
  c.posed_center = c.owner->center;
  if (p == c.pose) return;
  if (!c.body) wake_around(o);  // whatever rested on it must notice it left
  btTransform t = to_bt(p);
  o.setWorldTransform(t);
  o.setInterpolationWorldTransform(t);
  dynamics.updateSingleAabb(&o);
  if (!c.body) wake_around(o);
  c.pose = p;
}

void Impl::before_step(float dt) {
  for (BodyState* b : bodies) {
    btRigidBody& body = *b->body;
    b->was_active = body.isActive();
    b->impact_velocity = from_bt(body.getLinearVelocity());
    if (b->kinematic || !b->was_active) continue;
    // Drag as the game's tuning expects it: v / (1 + d dt) each step.
    float d = std::max(b->owner->drag, 0.f);
    float a = std::max(b->owner->angular_drag, 0.f);
    if (d > 0) body.setLinearVelocity(body.getLinearVelocity() * (1 / (1 + d * dt)));
    if (a > 0) body.setAngularVelocity(body.getAngularVelocity() * (1 / (1 + a * dt)));
  }
}

void Impl::after_step() {
  for (BodyState* b : bodies) {
    btRigidBody& body = *b->body;
    if (b->kinematic) {
      b->impact_velocity = from_bt(body.getLinearVelocity());  // Bullet works it out during the step
      if (!b->write_back) continue;
    } else {
      if (!b->was_active && !body.isActive()) continue;
      if (b->owner->constraints() != kFreezeNone) {
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
      }
    }
    b->write_back = false;
    GameObject& obj = b->owner->game_object();
    Pose p = object_frame(body.getWorldTransform(), b->com);
    obj.transform().set_position_and_rotation(p.position, p.rotation);
    b->pose = object_pose(obj);  // read back: a parent's transform may round it
  }
}

}  // namespace engine::physics_detail
