/*
 * Lets static colliders enter Bullet's broadphase cheaply and catches up on their pairs later.
 * createProxy() only records such a newcomer; plant() builds the waiting ones into a branch of the
 * fixed tree, and the overrides that touch the trees call it first. settle() then adds the missing
 * pairs and wakes nearby bodies, choosing between a search from each newcomer and a search from
 * each moving object. The entered and gone lists carry the work from entry or departure to
 * settle(), which empties them.
 */
#include "engine/physics/broadphase.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

// True just for an actor with a collider and no body. Objects without an actor, and colliders
// riding a body, take Bullet's normal path and are paired on entry.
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
  // An empty tree visits nothing, as with gone_tree when no collider has left.
  if (!tree.m_root) return;
  LeafVisitor<F> visit(std::move(f));
  tree.collideTV(tree.m_root, box, visit);
}

// Tree nodes as btDbvt makes and frees them: one aligned allocation each.
btDbvtNode* new_node(btDbvtNode* parent, const btDbvtVolume& volume) {
  auto* node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
  node->parent = parent;
  node->volume = volume;
  // In a Bullet node the data pointer shares storage with childs[0], so a leaf's data has to be
  // written after this line.
  node->childs[0] = node->childs[1] = nullptr;
  return node;
}

// The new node has no parent yet, so a caller that hangs it under another node goes through join()
// again, which sets the link.
btDbvtNode* join(btDbvtNode* a, btDbvtNode* b) {
  btDbvtVolume both;
  Merge(a->volume, b->volume, both);
  btDbvtNode* node = new_node(nullptr, both);
  node->childs[0] = a;
  node->childs[1] = b;
  a->parent = b->parent = node;
  return node;
}

// A leaf for each proxy, in the Z-order of their centres within the box of them all,
// so that neighbours in the list are neighbours on the ground.
std::vector<std::pair<std::uint64_t, btDbvtNode*>> leaves_in_z_order(const std::vector<btDbvtProxy*>& proxies) {
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (const btDbvtProxy* p : proxies) {
    const btVector3 c = (p->m_aabbMin + p->m_aabbMax) * 0.5f;
    lo.setMin(c);
    hi.setMax(c);
  }
  const btVector3 span = hi - lo;
  // Maps a coordinate to 0..1023, so halfway along the span gives 511. A flat span, such as a
  // level with all centres at one height, gives 0 instead of dividing by zero.
  auto cell = [](btScalar x, btScalar from, btScalar size) -> std::uint64_t {
    const btScalar f = size > 0 ? (x - from) / size : 0;
    return f > 0 ? static_cast<std::uint64_t>(std::min<btScalar>(f, 1) * 1023) : 0;  // NaN gives 0
  };
  // Leaves two free bits after each one, for the other two axes: 5 (binary 101) becomes 65. With y
  // shifted by 1 and z by 2, cells (1, 0, 1) give key 5.
  auto spread = [](std::uint64_t v) {  // bit b of 10 to bit 3b
    std::uint64_t out = 0;
    for (int b = 0; b < 10; ++b) out |= ((v >> b) & 1u) << (3 * b);
    return out;
  };
  std::vector<std::pair<std::uint64_t, btDbvtNode*>> out;
  out.reserve(proxies.size());
  for (btDbvtProxy* p : proxies) {
    const btVector3 c = (p->m_aabbMin + p->m_aabbMax) * 0.5f;
    const std::uint64_t key = spread(cell(c.x(), lo.x(), span.x())) | spread(cell(c.y(), lo.y(), span.y())) << 1 |
                              spread(cell(c.z(), lo.z(), span.z())) << 2;
    btDbvtNode* leaf = new_node(nullptr, btDbvtVolume::FromMM(p->m_aabbMin, p->m_aabbMax));
    leaf->data = p;  // a leaf: childs[1] stays empty
    p->leaf = leaf;
    out.emplace_back(key, leaf);
  }
  // Stable, so proxies with equal keys keep their order of entry and the tree comes out the same
  // for the same entries.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

// Activates the dynamic bodies whose boxes overlap this one; static and kinematic ones are passed
// over.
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
  // Bullet's destroyProxy frees the proxy with its aligned free, so it must come from the matching
  // allocator.
  auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(aabb_min, aabb_max, user, group, mask);
  // This stage marks the proxy as resting: Bullet then looks for its leaf in the fixed tree and
  // for its links in the list at this index. The leaf, the stage and the list have to agree.
  proxy->stage = STAGECOUNT;
  proxy->m_uniqueId = ++m_gid;
  proxy->leaf = nullptr;
  list_prepend(proxy, m_stageRoots[STAGECOUNT]);
  unplanted_.push_back(proxy);
  entered_order_.push_back(proxy);
  entered_.insert(proxy);
  return proxy;
}

// Const because getBroadphaseAabb() is const and needs it too; hence the mutable list and the
// cast. After it, each waiting proxy has a leaf, which Bullet's own methods and settle() read.
void Broadphase::plant() const {
  if (unplanted_.empty()) return;
  btDbvt& tree = const_cast<btDbvt&>(m_sets[FIXED_SET]);
  std::vector<std::pair<std::uint64_t, btDbvtNode*>> level = leaves_in_z_order(unplanted_);
  // Neighbours pair up, then the pairs, up to one branch.
  std::vector<btDbvtNode*> row;
  row.reserve(level.size());
  for (auto& [key, node] : level) row.push_back(node);
  // Each round halves the row, and an odd node out moves up unpaired: 5 nodes become 3, then 2,
  // then 1.
  while (row.size() > 1) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < row.size(); i += 2) row[n++] = join(row[i], row[i + 1]);
    if (row.size() % 2) row[n++] = row.back();
    row.resize(n);
  }
  // The old tree is not searched or rebalanced; it and the new branch become the two children of a
  // new root.
  tree.m_root = tree.m_root ? join(tree.m_root, row[0]) : row[0];
  // Bullet's insert would have counted these leaves; here the count is kept by hand, and Bullet
  // reads it, for example in resetPool().
  tree.m_leaves += static_cast<int>(unplanted_.size());
  unplanted_.clear();
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  // Bullet removes the proxy's leaf from the tree, so the leaf must exist by now.
  plant();
  // Must come before the proxy is freed. entered_order_ keeps the stale pointer, and its absence
  // from entered_ is what makes settle_one_by_one() skip it.
  entered_.erase(proxy);
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabb_min, const btVector3& aabb_max,
                         btDispatcher* dispatcher) {
  plant();
  btDbvtBroadphase::setAabb(proxy, aabb_min, aabb_max, dispatcher);
}

void Broadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                         const btVector3& aabb_min, const btVector3& aabb_max) {
  plant();
  btDbvtBroadphase::rayTest(from, to, callback, aabb_min, aabb_max);
}

void Broadphase::aabbTest(const btVector3& aabb_min, const btVector3& aabb_max, btBroadphaseAabbCallback& callback) {
  plant();
  btDbvtBroadphase::aabbTest(aabb_min, aabb_max, callback);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  plant();
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void Broadphase::getBroadphaseAabb(btVector3& aabb_min, btVector3& aabb_max) const {
  plant();
  btDbvtBroadphase::getBroadphaseAabb(aabb_min, aabb_max);
}

void Broadphase::resetPool(btDispatcher* dispatcher) {
  // Bullet resets its state only when both trees count no leaves, so waiting proxies have to be
  // counted first.
  plant();
  btDbvtBroadphase::resetPool(dispatcher);
}

void Broadphase::printStats() {
  plant();
  btDbvtBroadphase::printStats();
}

void Broadphase::note_gone(const btVector3& aabb_min, const btVector3& aabb_max) {
  // The padding is added here, so settle_one_by_one() uses these boxes as they are.
  gone_.push_back(btDbvtVolume::FromMM(aabb_min - kWakePad, aabb_max + kWakePad));
}

void Broadphase::settle(const btCollisionObjectArray& objects) {
  if (!unsettled()) return;
  plant();
  // A few at a time, each is paired as Bullet pairs any newcomer; a whole level at
  // once, the moving objects look for the newcomers instead, which costs the same
  // however densely the level is filled.
  const std::size_t changes = entered_.size() + gone_.size();
  // Up to 16 changes go one by one, as do changes under 1/64 of the objects: 100 changes among
  // 10000 objects do (6400 < 10000), among 5000 they go in one pass.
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
    // The pointer may belong to a freed proxy, so it is looked up by value before anything is read
    // through it.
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
  // The leaves carry no data, since only the fact of an overlap matters.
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
    // Only dynamic bodies are woken, but kinematic bodies and objects without an actor still go on
    // to be paired.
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
        // The search used the padded box, so the real one is checked again: a body 0.03 above a
        // newcomer is woken but not paired.
        if (Intersect(own, leaf->volume)) found.push_back({p->m_uniqueId, m->m_uniqueId, p, m});
      });
    // Departures are searched only if no newcomer has woken the body already.
    if (wakes && !woken) each_leaf(gone_tree, reach, [&](const btDbvtNode*) { woken = true; });
    if (woken) rb->activate(true);
  }
  // In the order the newcomers came, as if each had been paired on entry.
  std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
    // Ids rise with each entry, so sorting by them makes the pair order independent of how the
    // trees happen to be walked.
    return x.newcomer_id != y.newcomer_id ? x.newcomer_id < y.newcomer_id : x.mover_id < y.mover_id;
  });
  for (const Found& f : found) m_paircache->addOverlappingPair(f.newcomer, f.mover);
}

}  // namespace engine::physics_detail
