// Which bodies and colliders take part, and where each collider goes: into the
// compound shape of its body, or into an object of its own (static colliders and
// triggers).
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {
namespace {

void collect_colliders(GameObject& o, std::vector<ColliderState*>& out) {
  for (Collider* c : o.get_components<Collider>())
    if (c->physics_state().impl) out.push_back(&c->physics_state());
  for (auto& child : o.children()) collect_colliders(*child, out);
}

template <class T>
void erase_one(std::vector<T*>& v, const T* x) {
  if (auto it = std::find(v.begin(), v.end(), x); it != v.end()) v.erase(it);
}

}  // namespace

BodyState* Impl::live_body_for(const Collider& c) const {
  Rigidbody* rb = c.attached_rigidbody();
  if (!rb) return nullptr;
  BodyState& b = rb->physics_state();
  return b.impl ? &b : nullptr;
}

void Impl::add_body(Rigidbody& rb) {
  BodyState& b = rb.physics_state();
  if (b.impl) return;
  bodies_changed = true;
  b.impl = this;
  b.id = next_id++;
  bodies.push_back(&b);
  b.body->setLinearVelocity(to_bt(rb.velocity_));
  b.body->setAngularVelocity(to_bt(rb.angular_velocity_));
  b.move_position.reset();
  b.move_rotation.reset();
  b.write_back = false;

  // Colliders below that now belong to this body leave wherever they were.
  std::vector<ColliderState*> below;
  collect_colliders(rb.game_object(), below);
  std::erase_if(below, [&](ColliderState* c) { return live_body_for(*c->owner) != &b; });
  for (ColliderState* c : below) unplace(*c);
  for (ColliderState* c : below)
    if (!c->owner->is_trigger) place(*c, false);
  rebuild_body(b);
  for (ColliderState* c : below)
    if (!c->placed) place(*c);
  for (btActionInterface* a : b.actions) dynamics.addAction(a);
}

void Impl::remove_body(Rigidbody& rb) {
  BodyState& b = rb.physics_state();
  if (!b.impl) return;
  bodies_changed = true;
  for (btActionInterface* a : b.actions) dynamics.removeAction(a);
  if (b.in_world) {
    wake_around(*b.body);
    dynamics.removeRigidBody(b.body.get());
    b.in_world = false;
  }
  b.impl = nullptr;
  erase_one(bodies, &b);
  // A body that comes back starts at rest, as a freshly enabled one would.
  rb.velocity_ = {};
  rb.angular_velocity_ = {};
  b.body->setLinearVelocity(btVector3(0, 0, 0));
  b.body->setAngularVelocity(btVector3(0, 0, 0));
  b.body->clearForces();

  // Its colliders go static, or to a body further up.
  std::vector<ColliderState*> riders;
  for (ColliderState* c : colliders)
    if (c->body == &b) riders.push_back(c);
  b.children.clear();
  b.parts.clear();
  for (ColliderState* c : riders) {
    if (c->object) {
      dynamics.removeCollisionObject(c->object.get());
      c->object.reset();
    }
    c->body = nullptr;
    c->placed = false;
  }
  // Those going inactive with the body are about to leave anyway.
  for (ColliderState* c : riders)
    if (c->owner->game_object().active_in_hierarchy()) place(*c);
}

void Impl::add_collider(Collider& col) {
  ColliderState& c = col.physics_state();
  if (c.impl) return;
  c.impl = this;
  c.id = next_id++;
  colliders.add(c);
  place(c);
}

void Impl::remove_collider(Collider& col) {
  ColliderState& c = col.physics_state();
  if (!c.impl) return;
  unplace(c);
  drop_pairs(c);
  c.impl = nullptr;
  colliders.remove(c);
}

void Impl::refresh_collider(Collider& col) {
  ColliderState& c = col.physics_state();
  if (!c.impl) return;
  if (c.placed && c.trigger != col.is_trigger) drop_pairs(c);
  c.stale = true;
  replace(c);
}

void Impl::kinematic_changed(Rigidbody& rb) {
  BodyState& b = rb.physics_state();
  if (!b.impl) return;
  // Pairs kinematic bodies never form (against static colliders) must go, and the
  // dynamic ones come back: Bullet re-evaluates pairs when the body re-enters.
  rebuild_body(b);
}

void Impl::center_of_mass_changed(Rigidbody& rb) {
  BodyState& b = rb.physics_state();
  if (b.impl) rebuild_body(b);
}

void Impl::add_action(BodyState& b, btActionInterface* action) {
  if (!action || std::find(b.actions.begin(), b.actions.end(), action) != b.actions.end()) return;
  b.actions.push_back(action);
  if (b.impl) dynamics.addAction(action);
}

void Impl::remove_action(BodyState& b, btActionInterface* action) {
  auto it = std::find(b.actions.begin(), b.actions.end(), action);
  if (it == b.actions.end()) return;
  b.actions.erase(it);
  if (b.impl) dynamics.removeAction(action);
}

void Impl::place(ColliderState& c, bool rebuild) {
  if (c.placed) return;
  c.trigger = c.owner->is_trigger;
  c.body = live_body_for(*c.owner);
  c.placed = true;
  if (c.body && !c.trigger) {
    auto& kids = c.body->children;
    kids.insert(std::upper_bound(kids.begin(), kids.end(), &c,
                                 [](const ColliderState* x, const ColliderState* y) { return x->id < y->id; }),
                &c);
    if (rebuild) rebuild_body(*c.body);
    return;
  }
  ensure_shape(c);
  if (c.shape) make_own_object(c);
}

void Impl::unplace(ColliderState& c, bool rebuild) {
  if (!c.placed) return;
  c.placed = false;
  if (c.object) {
    if (c.body) {
      wake_around(*c.object);
    } else {
      btVector3 min, max;
      c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), min, max);
      broadphase.note_gone(min, max);
    }
    dynamics.removeCollisionObject(c.object.get());
    c.object.reset();
  } else if (c.body) {
    BodyState& b = *c.body;
    erase_one(b.children, &c);
    if (rebuild && b.impl) rebuild_body(b);
  }
  c.body = nullptr;
}

void Impl::replace(ColliderState& c) {
  unplace(c);
  place(c);
}

void Impl::make_own_object(ColliderState& c) {
  std::unique_ptr<btCollisionObject> o;
  if (c.trigger) {
    o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(c.shape.get());
    o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                         (c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
  } else {
    // A zero-mass rigid body rather than a bare collision object: Bullet's vehicle ray
    // caster only stands on rigid bodies.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, c.shape.get());
    o = std::make_unique<btRigidBody>(info);
  }
  c.actor = Actor{c.body, &c};
  o->setUserPointer(&c.actor);
  c.pose = collider_world_pose(*c.owner);
  c.posed_stamp = c.owner->transform().world_stamp();
  c.posed_center = c.owner->center;
  btTransform t = to_bt(c.pose);
  o->setWorldTransform(t);
  o->setInterpolationWorldTransform(t);
  const int all = btBroadphaseProxy::AllFilter;
  if (auto* rb = btRigidBody::upcast(o.get())) {
    dynamics.addRigidBody(rb, btBroadphaseProxy::DefaultFilter, all);  // static: starts asleep
  } else {
    dynamics.addCollisionObject(o.get(), btBroadphaseProxy::DefaultFilter, all);
    // Asleep unless it rides an awake body: Bullet skips pairs where both sides sleep,
    // which keeps a sleeping body "inside" a trigger without any work.
    bool awake = c.body && c.body->body->isActive();
    o->forceActivationState(awake ? ACTIVE_TAG : ISLAND_SLEEPING);
  }
  c.object = std::move(o);
  if (c.body) wake_around(*c.object);  // a static one wakes its neighbours as it settles
}

void Impl::forget(ColliderState& c) {
  if (c.object) dynamics.removeCollisionObject(c.object.get());
  if (c.body) {
    BodyState& b = *c.body;
    erase_one(b.children, &c);
    if (std::find(b.parts.begin(), b.parts.end(), &c) != b.parts.end()) {
      if (b.in_world) dynamics.removeRigidBody(b.body.get());
      if (b.body->getCollisionShape() == c.shape.get()) b.body->setCollisionShape(b.compound.get());
      b.compound->removeChildShape(c.shape.get());
      // Bullet fills the hole with the last child: map the children back to states.
      std::vector<ColliderState*> parts;
      for (int i = 0; i < b.compound->getNumChildShapes(); ++i)
        for (ColliderState* p : b.parts)
          if (p->shape.get() == b.compound->getChildShape(i)) parts.push_back(p);
      b.parts = std::move(parts);
      if (b.in_world) dynamics.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
  }
  drop_pairs(c);
  colliders.remove(c);
  c.impl = nullptr;
}

void Impl::forget(BodyState& b) {
  bodies_changed = true;
  for (btActionInterface* a : b.actions) dynamics.removeAction(a);
  if (b.in_world) dynamics.removeRigidBody(b.body.get());
  b.in_world = false;
  for (ColliderState* c : colliders)
    if (c->body == &b) {
      if (c->object) {
        dynamics.removeCollisionObject(c->object.get());
        c->object.reset();
      }
      c->body = nullptr;
      c->placed = false;  // placed again at the next step
    }
  erase_one(bodies, &b);
  b.impl = nullptr;
}

}  // namespace engine::physics_detail
