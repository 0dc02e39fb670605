// Trigger entry and exit and collision entry, read from Bullet's contact manifolds after
// each step. Manifolds hold points up to a small distance apart; a trigger counts only
// points at distance <= 0, so it follows the real shapes, not their boxes.
#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {
namespace {

// Solid shapes this close count as touching: a box set down exactly on the ground hits it.
constexpr btScalar kTouchSlop = 0.001f;

const btCollisionObject* object_of(const ColliderState& c) {
  if (c.object) return c.object.get();
  return c.body && c.placed ? c.body->body.get() : nullptr;
}

// Bullet skips pairs where both sides sleep (a static object counts as asleep) and
// leaves their manifolds as they were: such a pair stays as it was.
bool both_asleep(const ColliderState& a, const ColliderState& b) {
  const btCollisionObject* x = object_of(a);
  const btCollisionObject* y = object_of(b);
  return x && y && !x->isActive() && !y->isActive() && (a.body || b.body);
}

// Asleep before the step and after it (a static object always is).
bool slept_through(const btCollisionObject& o, const Actor& a) {
  return !o.isActive() && !(a.body && a.body->was_active);
}

Vec3 velocity_of(const ColliderState& c) { return c.body ? c.body->impact_velocity : Vec3{}; }

// The touching points of a pair as a sees them.
std::vector<ContactPoint> contacts_of(const Touch& t) {
  std::vector<ContactPoint> out;
  out.reserve(t.points.size());
  for (const Touch::Point& p : t.points) {
    const btManifoldPoint& pt = *p.pt;
    // Bullet's normal points from body 1 towards body 0.
    btVector3 normal = p.flip ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
    out.push_back({from_bt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), from_bt(normal)});
  }
  return out;
}

// What resolve() gives at every point of an actor that is one collider; else nullptr.
ColliderState* single_collider(const Actor& a) {
  if (a.collider) return a.collider;
  return a.body && a.body->parts.size() == 1 ? a.body->parts[0] : nullptr;
}

Collision collision_for(const ColliderState& other, Vec3 relative, std::vector<ContactPoint> contacts) {
  Collision c;
  c.collider = other.owner;
  c.game_object = &other.owner->game_object();
  c.rigidbody = other.body ? other.body->owner : nullptr;
  c.relative_velocity = relative;
  c.contacts = std::move(contacts);
  return c;
}

Event make_event(Event::Kind kind, const ColliderState& a, const ColliderState& b) {
  Event e;
  e.kind = kind;
  e.a = a.owner->weak_from_this();
  e.b = b.owner->weak_from_this();
  e.id_a = a.id;
  e.id_b = b.id;
  return e;
}

}  // namespace

void TouchTable::clear() {
  index_.clear();
  used_ = 0;
  hint_ = 0;
}

Touch& TouchTable::at(PairKey key) {
  if (!index_.empty() && index_.back().first == key) return slots_[index_.back().second];
  if (used_ == slots_.size()) slots_.emplace_back();
  Touch& t = slots_[used_];
  t.a = t.b = nullptr;
  t.inside = t.held = t.touch = false;
  t.points.clear();  // keeps its room for the next step
  index_.emplace_back(key, used_++);
  return t;
}

void TouchTable::seal() {
  // By pair, then by slot: a pair's entries stay in the order their points came.
  std::sort(index_.begin(), index_.end());
  std::size_t out = 0;
  for (std::size_t i = 0; i < index_.size(); ++i) {
    if (out > 0 && index_[out - 1].first == index_[i].first) {
      Touch& into = slots_[index_[out - 1].second];
      const Touch& more = slots_[index_[i].second];
      into.inside = into.inside || more.inside;
      into.held = into.held || more.held;
      into.touch = into.touch || more.touch;
      into.points.insert(into.points.end(), more.points.begin(), more.points.end());
      continue;
    }
    index_[out++] = index_[i];
  }
  index_.resize(out);
}

const Touch* TouchTable::find(PairKey key) const {
  // Asked in key order (the pair maps are sorted too): mostly a step forward from the
  // last answer.
  std::size_t i = hint_ < index_.size() && index_[hint_].first <= key ? hint_ : 0;
  while (i < index_.size() && index_[i].first < key && i < hint_ + 4) ++i;
  if (i < index_.size() && index_[i].first < key)
    i = static_cast<std::size_t>(std::lower_bound(index_.begin() + static_cast<std::ptrdiff_t>(i), index_.end(), key,
                                                  [](const auto& entry, const PairKey& k) { return entry.first < k; }) -
                                 index_.begin());
  hint_ = i;
  return i < index_.size() && index_[i].first == key ? &slots_[index_[i].second] : nullptr;
}

ColliderState* Impl::resolve(const Actor& actor, int child, const btVector3& point) const {
  if (actor.collider) return actor.collider;
  if (!actor.body) return nullptr;
  const BodyState& b = *actor.body;
  const auto n = static_cast<int>(b.parts.size());
  if (n == 0) return nullptr;
  if (n == 1) return b.parts[0];
  bool in_range = child >= 0 && child < n;
  bool any_mesh = std::any_of(b.parts.begin(), b.parts.end(), [](auto* p) { return p->shape->isConcave(); });
  if (!any_mesh && in_range) return b.parts[static_cast<std::size_t>(child)];
  // A mesh child numbers its triangles, not the compound's children: find the part the
  // point lies on. (Several parts always make a compound.)
  const btTransform& w = b.body->getWorldTransform();
  auto around = [&](int i) {
    btVector3 min, max;
    b.compound->getChildShape(i)->getAabb(w * b.compound->getChildTransform(i), min, max);
    btVector3 pad(0.05f, 0.05f, 0.05f);
    min -= pad;
    max += pad;
    return point.x() >= min.x() && point.y() >= min.y() && point.z() >= min.z() && point.x() <= max.x() &&
           point.y() <= max.y() && point.z() <= max.z();
  };
  if (in_range && around(child)) return b.parts[static_cast<std::size_t>(child)];
  for (int i = 0; i < n; ++i)
    if (around(i)) return b.parts[static_cast<std::size_t>(i)];
  return b.parts[in_range ? static_cast<std::size_t>(child) : 0];
}

std::vector<Event> Impl::collect_events() {
  TouchTable& now = touches;
  now.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;  // boxes overlapping, shapes apart: most neighbours
    const Actor* x = actor_of(m->getBody0());
    const Actor* y = actor_of(m->getBody1());
    if (!x || !y || !actors_collide(*x, *y)) continue;
    // Bullet leaves the manifold of two sides that slept through the step as it was,
    // and such a pair stays as it was below (see both_asleep): nothing to read.
    if (slept_through(*m->getBody0(), *x) && slept_through(*m->getBody1(), *y)) continue;
    // A collider's own object, or a body of one part, is the same collider at every
    // point: worked out once for the manifold.
    ColliderState* fixed0 = single_collider(*x);
    ColliderState* fixed1 = single_collider(*y);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderState* c0 = fixed0 ? fixed0 : resolve(*x, pt.m_index0, pt.getPositionWorldOnA());
      ColliderState* c1 = fixed1 ? fixed1 : resolve(*y, pt.m_index1, pt.getPositionWorldOnB());
      if (!c0 || !c1 || c0 == c1 || (!c0->body && !c1->body)) continue;
      const bool flip = c1->id < c0->id;
      Touch& t = now.at(flip ? PairKey{c1->id, c0->id} : PairKey{c0->id, c1->id});
      t.a = flip ? c1 : c0;
      t.b = flip ? c0 : c1;
      if (c0->trigger || c1->trigger) {
        t.inside = t.inside || pt.getDistance() <= 0;
        continue;
      }
      t.held = true;
      if (pt.getDistance() > kTouchSlop) continue;
      t.touch = true;
      t.points.push_back({&pt, flip});
    }
  }

  now.seal();

  std::vector<Event> events;
  for (auto it = trigger_pairs.begin(); it != trigger_pairs.end();) {
    const PairState& p = it->second;
    const Touch* found = now.find(it->first);
    bool inside = (found && found->inside) || both_asleep(*p.a, *p.b);
    if (inside) {
      ++it;
      continue;
    }
    // A pair that no longer has a body in it ended like a disabled collider: quietly.
    if (p.a->body || p.b->body) events.push_back(make_event(Event::Kind::TriggerExit, *p.a, *p.b));
    it = trigger_pairs.erase(it);
  }
  now.each([&](const PairKey& key, Touch& t) {
    if (t.inside && trigger_pairs.try_emplace(key, PairState{t.a, t.b}).second)
      events.push_back(make_event(Event::Kind::TriggerEnter, *t.a, *t.b));
  });

  // The pairs in contact stay while held; a pair that starts touching joins them with
  // its event. Both lists are in key order, so one walk along them does it.
  std::vector<std::pair<PairKey, PairState>>& next = next_contacts_;
  next.clear();
  std::size_t old = 0;
  auto keep_unseen_before = [&](const PairKey* key) {
    for (; old < contact_pairs.size() && (!key || contact_pairs[old].first < *key); ++old)
      if (both_asleep(*contact_pairs[old].second.a, *contact_pairs[old].second.b)) next.push_back(contact_pairs[old]);
  };
  now.each([&](const PairKey& key, Touch& t) {
    keep_unseen_before(&key);
    if (old < contact_pairs.size() && contact_pairs[old].first == key) {
      if (t.held || both_asleep(*contact_pairs[old].second.a, *contact_pairs[old].second.b))
        next.push_back(contact_pairs[old]);
      ++old;
      return;
    }
    if (!t.touch) return;
    next.push_back({key, PairState{t.a, t.b}});
    Event e = make_event(Event::Kind::CollisionEnter, *t.a, *t.b);
    Vec3 relative = velocity_of(*t.b) - velocity_of(*t.a);
    std::vector<ContactPoint> contacts = contacts_of(t);
    std::vector<ContactPoint> mirrored = contacts;
    for (auto& c : mirrored) c.normal = -c.normal;
    e.for_a = collision_for(*t.b, relative, std::move(contacts));
    e.for_b = collision_for(*t.a, -relative, std::move(mirrored));
    events.push_back(std::move(e));
  });
  keep_unseen_before(nullptr);
  contact_pairs.swap(next);
  return events;
}

void Impl::dispatch(const std::vector<Event>& events) {
  auto live = [](const std::shared_ptr<Component>& c, std::uint64_t id) {
    const auto& s = static_cast<Collider&>(*c).physics_state();
    return s.impl && s.id == id;
  };
  for (const Event& e : events) {
    auto a = e.a.lock();
    auto b = e.b.lock();
    if (!a || !b) continue;
    auto still = [&] { return live(a, e.id_a) && live(b, e.id_b); };
    auto& ca = static_cast<Collider&>(*a);
    auto& cb = static_cast<Collider&>(*b);
    // Each side hears it on its own object and on its body's object, when that differs.
    auto deliver = [&](Collider& self, Collider& other, const Collision& c) {
      GameObject* receivers[2] = {&self.game_object(), nullptr};
      if (const BodyState* body = self.physics_state().body; body && &body->owner->game_object() != receivers[0])
        receivers[1] = &body->owner->game_object();
      for (GameObject* r : receivers) {
        if (!r || !still()) continue;
        switch (e.kind) {
          case Event::Kind::TriggerEnter: world.send_trigger_enter(*r, other); break;
          case Event::Kind::TriggerExit: world.send_trigger_exit(*r, other); break;
          case Event::Kind::CollisionEnter: world.send_collision_enter(*r, c); break;
        }
      }
    };
    deliver(ca, cb, e.for_a);
    deliver(cb, ca, e.for_b);
  }
}

void Impl::drop_pairs(const ColliderState& c) {
  auto involves = [&](const auto& entry) { return entry.first.first == c.id || entry.first.second == c.id; };
  std::erase_if(trigger_pairs, involves);
  std::erase_if(contact_pairs, involves);
}

}  // namespace engine::physics_detail
