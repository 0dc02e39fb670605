#include "engine/physics/broadphase.h"

#include <algorithm>

#include "engine/physics/physics_internal.h"

namespace engine::physics_detail {
namespace {

// Bullet's resting objects are kept in a list per stage; a new one goes first.
void list_prepend(btDbvtProxy* item, btDbvtProxy*& list) {
  item->links[0] = nullptr;
  item->links[1] = list;
  if (list) list->links[0] = item;
  list = item;
}

bool enters_quietly(void* user) {
  const Actor* a = actor_of(static_cast<const btCollisionObject*>(user));
  return a && a->collider && !a->body;
}

template <class F>
struct LeafVisitor final : btDbvt::ICollide {
  explicit LeafVisitor(F f) : fn(std::move(f)) {}
  void Process(const btDbvtNode* leaf) override { fn(leaf); }
  F fn;
};

template <class F>
void each_leaf(const btDbvt& tree, const btDbvtVolume& box, F f) {
  if (!tree.m_root) return;
  LeafVisitor<F> visit(std::move(f));
  tree.collideTV(tree.m_root, box, visit);
}

void wake(btBroadphaseInterface& bp, const btDbvtVolume& box) {
  struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (auto* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) rb->activate(true);
      return true;
    }
  } waker;
  bp.aabbTest(box.Mins(), box.Maxs(), waker);
}

}  // namespace

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabb_min, const btVector3& aabb_max, int shape_type,
                                           void* user, int group, int mask, btDispatcher* dispatcher) {
  if (!enters_quietly(user))
    return btDbvtBroadphase::createProxy(aabb_min, aabb_max, shape_type, user, group, mask, dispatcher);
  auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(aabb_min, aabb_max, user, group, mask);
  proxy->stage = STAGECOUNT;
  proxy->m_uniqueId = ++m_gid;
  proxy->leaf = m_sets[FIXED_SET].insert(btDbvtVolume::FromMM(aabb_min, aabb_max), proxy);
  list_prepend(proxy, m_stageRoots[STAGECOUNT]);
  entered_order_.push_back(proxy);
  entered_.insert(proxy);
  return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  entered_.erase(proxy);
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::note_gone(const btVector3& aabb_min, const btVector3& aabb_max) {
  gone_.push_back(btDbvtVolume::FromMM(aabb_min - kWakePad, aabb_max + kWakePad));
}

void Broadphase::settle(const btCollisionObjectArray& objects) {
  if (!unsettled()) return;
  // A few at a time, each is paired as Bullet pairs any newcomer; a whole level at
  // once, the moving objects look for the newcomers instead, which costs the same
  // however densely the level is filled.
  const std::size_t changes = entered_.size() + gone_.size();
  if (changes <= 16 || changes * 64 < static_cast<std::size_t>(objects.size()))
    settle_one_by_one();
  else
    settle_in_one_pass(objects);
  entered_order_.clear();
  entered_.clear();
  gone_.clear();
}

void Broadphase::settle_one_by_one() {
  for (btDbvtProxy* p : entered_order_) {
    if (!entered_.count(p)) continue;  // left again before it settled
    const btDbvtVolume box = p->leaf->volume;
    for (const btDbvt& set : m_sets)
      each_leaf(set, box, [&](const btDbvtNode* leaf) {
        auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
        if (other != p) m_paircache->addOverlappingPair(p, other);
      });
    btDbvtVolume reach = box;
    reach.Expand(kWakePad);
    wake(*this, reach);
  }
  for (const btDbvtVolume& box : gone_) wake(*this, box);
}

void Broadphase::settle_in_one_pass(const btCollisionObjectArray& objects) {
  btDbvt gone_tree;
  for (const btDbvtVolume& box : gone_) gone_tree.insert(box, nullptr);
  struct Found {
    int newcomer_id, mover_id;
    btBroadphaseProxy *newcomer, *mover;
  };
  std::vector<Found> found;
  for (int i = 0; i < objects.size(); ++i) {
    btCollisionObject* o = objects[i];
    auto* m = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
    if (!m || !m->leaf) continue;
    const Actor* a = actor_of(o);
    if (a && !a->body) continue;  // another static collider: the two never meet
    btRigidBody* rb = btRigidBody::upcast(o);
    const bool wakes = rb && !rb->isStaticOrKinematicObject();
    const btDbvtVolume own = m->leaf->volume;
    btDbvtVolume reach = own;
    if (wakes) reach.Expand(kWakePad);
    bool woken = false;
    for (const btDbvt& set : m_sets)
      each_leaf(set, reach, [&](const btDbvtNode* leaf) {
        auto* p = static_cast<btBroadphaseProxy*>(leaf->data);
        if (!entered_.count(p)) return;
        woken = wakes;
        if (Intersect(own, leaf->volume)) found.push_back({p->m_uniqueId, m->m_uniqueId, p, m});
      });
    if (wakes && !woken) each_leaf(gone_tree, reach, [&](const btDbvtNode*) { woken = true; });
    if (woken) rb->activate(true);
  }
  // In the order the newcomers came, as if each had been paired on entry.
  std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
    return x.newcomer_id != y.newcomer_id ? x.newcomer_id < y.newcomer_id : x.mover_id < y.mover_id;
  });
  for (const Found& f : found) m_paircache->addOverlappingPair(f.newcomer, f.mover);
}

}  // namespace engine::physics_detail
