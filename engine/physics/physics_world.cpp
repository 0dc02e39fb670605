#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace physics_detail {

Pose object_pose(const GameObject& o) { return {o.transform().position(), o.transform().rotation()}; }

Pose collider_world_pose(const Collider& c) {
  const Transform& t = c.transform();
  return {t.transform_point(c.center), t.rotation()};
}

Pose collider_local_pose(const Collider& c, const GameObject& body_object) {
  const GameObject& own = c.game_object();
  if (&own == &body_object) return {scale(own.transform().lossy_scale(), c.center), Quat{}};
  std::vector<const GameObject*> chain;  // from the collider's object up to below the body
  for (const GameObject* o = &own; o && o != &body_object; o = o->parent()) chain.push_back(o);
  Vec3 s = body_object.transform().lossy_scale();
  Vec3 p{};
  Quat r{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform& t = (*it)->transform();
    p = p + r * scale(s, t.local_position());
    r = (r * t.local_rotation()).normalized();
    s = scale(s, t.local_scale());
  }
  return {p + r * scale(s, c.center), r};
}

// The World takes components out in on_disable before it frees them; these cover a
// component freed some other way, without touching its (possibly dying) object.
ColliderState::~ColliderState() {
  if (impl) impl->forget(*this);
}

BodyState::~BodyState() {
  if (impl) impl->forget(*this);
}

bool LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (!impl_.all_layers_collide) {
    const Actor* x = actor_of(a);
    const Actor* y = actor_of(b);
    if (x && y && !impl_.actors_collide(*x, *y)) return false;
  }
  return btCollisionDispatcher::needsCollision(a, b);
}

bool LayerDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  if (!impl_.all_layers_collide) {
    const Actor* x = actor_of(a);
    const Actor* y = actor_of(b);
    if (x && y && !impl_.actors_collide(*x, *y)) return false;
  }
  return btCollisionDispatcher::needsResponse(a, b);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const Actor* a = actor_of(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const Actor* b = actor_of(static_cast<const btCollisionObject*>(p1->m_clientObject));
  if (!a || !b)  // someone else's object (the platform may add its own): Bullet's usual rule
    return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
           (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
  if (!a->body && !b->body) return false;  // nothing here can move
  if (a->body == b->body) return false;    // parts of one body never meet
  bool trigger_a = a->collider && a->collider->trigger;
  bool trigger_b = b->collider && b->collider->trigger;
  if (trigger_a || trigger_b) return true;
  // Two solid shapes only matter when one of them is simulated.
  auto dynamic = [](const Actor* x) { return !x->collider && x->body && !x->body->kinematic; };
  return dynamic(a) || dynamic(b);
}

Impl::Impl(World& w) : world(w) {
  layer_masks.fill(0xffffffffu);
  dynamics.setGravity(gravity);
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // Static colliders only move when game code moves them, and then we update them
  // ourselves; refreshing every box every step would cost more than the step.
  dynamics.setForceUpdateAllAabbs(false);
}

Impl::~Impl() {
  // Whatever still takes part leaves the world now; the components free their
  // objects later without touching us.
  for (BodyState* b : bodies) {
    for (btActionInterface* a : b->actions) dynamics.removeAction(a);
    if (b->in_world) dynamics.removeRigidBody(b->body.get());
    b->in_world = false;
    b->impl = nullptr;
  }
  for (ColliderState* c : colliders) {
    if (c->object) dynamics.removeCollisionObject(c->object.get());
    c->impl = nullptr;
  }
}

int Impl::contact_layer(const Actor& a) const {
  if (a.collider) return a.collider->owner->game_object().layer();
  return a.body ? a.body->owner->game_object().layer() : 0;
}

void Impl::wake_in(const btVector3& min, const btVector3& max) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (auto* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) rb->activate(true);
      return true;
    }
  } waker;
  btVector3 pad(0.05f, 0.05f, 0.05f);
  broadphase.aabbTest(min - pad, max + pad, waker);
}

void Impl::wake_around(const btCollisionObject& o) {
  if (!o.getCollisionShape()) return;
  btVector3 min, max;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), min, max);
  wake_in(min, max);
}

}  // namespace physics_detail

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<physics_detail::Impl>(world)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
  if (!(dt > 0)) return;
  auto& im = *impl_;
  im.sync();
  im.before_step(dt);
  im.dynamics.stepSimulation(dt, 0, dt);
  im.after_step();
  // Gather first, call afterwards: callbacks may change anything.
  im.dispatch(im.collect_events());
}

Vec3 PhysicsWorld::gravity() const { return physics_detail::from_bt(impl_->gravity); }

void PhysicsWorld::set_gravity(Vec3 g) {
  auto& im = *impl_;
  im.gravity = physics_detail::to_bt(g);
  im.dynamics.setGravity(im.gravity);
  // Bullet only tells awake bodies; sleeping ones must fall too once they wake.
  for (auto* b : im.bodies) {
    im.apply_gravity(*b);
    if (!b->kinematic) b->body->activate(true);
  }
}

void PhysicsWorld::set_layer_collision(int layer_a, int layer_b, bool collide) {
  int a = physics_detail::clamp_layer(layer_a);
  int b = physics_detail::clamp_layer(layer_b);
  auto& m = impl_->layer_masks;
  if (collide) {
    m[a] |= physics_detail::layer_bit(b);
    m[b] |= physics_detail::layer_bit(a);
  } else {
    m[a] &= ~physics_detail::layer_bit(b);
    m[b] &= ~physics_detail::layer_bit(a);
  }
  impl_->all_layers_collide = std::all_of(m.begin(), m.end(), [](std::uint32_t x) { return x == 0xffffffffu; });
  // Bodies resting against something they may now pass through must notice.
  for (auto* body : impl_->bodies)
    if (!body->kinematic) body->body->activate(true);
}

bool PhysicsWorld::layers_collide(int layer_a, int layer_b) const { return impl_->layers_collide(layer_a, layer_b); }

}  // namespace engine
