// Ray casts.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_access.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace physics_detail {
namespace {

// Collects hits collider by collider (a compound body holds several), keeping the
// nearest of each, and filters layers per collider rather than per Bullet object.
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const Impl& impl, btVector3 from, btVector3 to, std::uint32_t mask, QueryTriggers triggers, bool all)
      : impl(impl), from(from), to(to), mask(mask), triggers(triggers), all(all) {}

  // Bullet asks this for the objects along the ray, and false skips its own narrow test. Triggers
  // can be dropped here for the whole object because place never puts one into a body's compound.
  // Layers have to wait for addSingleResult, since the children of one compound may differ in
  // layer.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Actor* a = actor_of(o);
    if (!a) return false;
    if (triggers == QueryTriggers::Ignore && a->collider && a->collider->trigger) return false;
    const btCollisionShape* shape = o->getCollisionShape();
    if (!shape || shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
    // A lone box is measured exactly here; Bullet's own test misses and mismeasures
    // large boxes (a long road).
    const_cast<RayCollector*>(this)->hit_box(*o, *static_cast<const btBoxShape*>(shape));
    // The box has already reported its hit, if any; true would make Bullet test it a second time.
    return false;
  }

  // The ray goes into the box's local frame. A rigid transform keeps proportions along the ray, so
  // the fraction found there holds in world space too, and only the normal has to be rotated back.
  void hit_box(const btCollisionObject& o, const btBoxShape& box) {
    const btTransform& t = o.getWorldTransform();
    const btTransform inv = t.inverse();
    btScalar fraction = 0;
    btVector3 normal;
    if (!bullet::ray_enters_box(inv * from, inv * to, box.getHalfExtentsWithMargin(), fraction, normal)) return;
    // In nearest mode a box behind the closest accepted hit is dropped, since nothing else clips
    // these direct tests.
    if (!all && fraction > m_closestHitFraction) return;
    btCollisionWorld::LocalRayResult r(&o, nullptr, (t.getBasis() * normal).normalized(), fraction);
    addSingleResult(r, true);
  }

  // The return value tells Bullet how far along the ray to keep looking. A rejected collider
  // returns the old limit, so one on a masked-out layer does not hide what lies behind it.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    const Actor* a = actor_of(r.m_collisionObject);
    btVector3 point = from.lerp(to, r.m_hitFraction);
    // For a compound child Bullet reports part -1 and puts the child index in the triangle field.
    // Otherwise child stays -1, and resolve has only the actor and the point to go by.
    int child = r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = a ? impl.resolve(*a, child, point) : nullptr;
    if (!c || !(mask & layer_bit(c->owner->game_object().layer()))) return m_closestHitFraction;
    btVector3 normal =
        normal_in_world ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (normal.length2() > 0) normal.normalize();
    // One entry per collider: after hits at 0.6, 0.3 and 0.5 on the same one, the entry at 0.3
    // remains.
    auto it = std::find_if(hits.begin(), hits.end(), [&](const Found& f) { return f.collider == c; });
    if (it == hits.end()) {
      hits.push_back({c, r.m_hitFraction, point, normal});
    } else if (r.m_hitFraction < it->fraction) {
      *it = {c, r.m_hitFraction, point, normal};
    }
    m_collisionObject = r.m_collisionObject;
    if (all) return m_closestHitFraction;  // keep looking all the way
    // Shortening the limit lets Bullet skip whatever is farther away. In all mode it is left
    // alone, so the whole ray is searched.
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  struct Found {
    ColliderState* collider;
    btScalar fraction;
    btVector3 point, normal;
  };
  const Impl& impl;
  btVector3 from, to;
  std::uint32_t mask;
  QueryTriggers triggers;
  bool all;
  std::vector<Found> hits;
};

std::vector<RaycastHit> cast(Impl& impl, Vec3 origin, Vec3 direction, float max_distance, std::uint32_t mask,
                             QueryTriggers triggers, bool all) {
  Vec3 dir = direction.normalized();
  // The negated comparison also turns away a NaN distance, while infinity passes and is cut below.
  // One infinite or NaN component is enough to make the origin's sum non-finite.
  if (dir.sqr_length() == 0 || !(max_distance > 0) || !std::isfinite(origin.x + origin.y + origin.z)) return {};
  // Scene edits made since the last step must reach Bullet first, or the ray would meet old poses
  // and shapes.
  impl.sync();
  // Bullet works in fractions of the ray, so an endless ray is cut at the far side of
  // everything there is: hit distances keep their precision.
  btVector3 wmin, wmax;
  impl.broadphase.getBroadphaseAabb(wmin, wmax);
  // Distance to the centre of the bounds plus half their diagonal. With bounds from -10 to 10 on
  // each axis and an origin at (30, 0, 0), that is 30 + 17.3 = 47.3, so an endless ray becomes
  // 48.3 long.
  float far_side = (origin - from_bt((wmin + wmax) * 0.5f)).length() + 0.5f * from_bt(wmax - wmin).length();
  float length = std::min(max_distance, far_side + 1.f);
  btVector3 from = to_bt(origin);
  btVector3 to = to_bt(origin + dir * length);
  RayCollector collector(impl, from, to, mask, triggers, all);
  impl.dynamics.rayTest(from, to, collector);
  // Ids settle equal fractions, so colliders hit at the same distance come out in a repeatable
  // order.
  std::sort(collector.hits.begin(), collector.hits.end(), [](const auto& x, const auto& y) {
    return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->id < y.collider->id;
  });
  std::vector<RaycastHit> out;
  for (const auto& f : collector.hits) {
    RaycastHit h;
    h.collider = f.collider->owner;
    h.game_object = &f.collider->owner->game_object();
    h.rigidbody = f.collider->body ? f.collider->body->owner : nullptr;
    h.point = from_bt(f.point);
    h.normal = from_bt(f.normal);
    // Fractions refer to the cut ray, not to max_distance: 0.25 of a ray cut to 48 is 12.
    h.distance = static_cast<float>(f.fraction) * length;
    out.push_back(h);
    if (!all) break;
  }
  return out;
}

}  // namespace
}  // namespace physics_detail

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float max_distance,
                                                std::uint32_t layer_mask, QueryTriggers triggers) {
  auto hits = physics_detail::cast(*impl_, origin, direction, max_distance, layer_mask, triggers, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(Vec3 origin, Vec3 direction, float max_distance,
                                                  std::uint32_t layer_mask, QueryTriggers triggers) {
  return physics_detail::cast(*impl_, origin, direction, max_distance, layer_mask, triggers, true);
}

}  // namespace engine
