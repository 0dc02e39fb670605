#pragma once
// Bullet's tree broadphase, with static colliders entering quietly.
//
// Bullet pairs a new object with everything its box overlaps as it enters, and two
// colliders that never move can never meet: a level of many static pieces would pay
// for every static piece its new one overlaps, which grows with how densely the
// level is filled. Here an object that belongs to no body goes straight into the
// tree of resting objects and is paired with the moving ones (bodies, the colliders
// riding them, objects of others) only at settle(), before the next step or query.
// Bodies resting on or next to a static collider that came or went are woken there too.
// Such objects wait to go into the tree until the broadphase is next used for anything
// else, and then go in together as one balanced branch of neighbours, built bottom up:
// one by one, each would descend a tree too big for the processor's caches.
#include <btBulletDynamicsCommon.h>

#include <unordered_set>
#include <vector>

namespace engine::physics_detail {

class Broadphase final : public btDbvtBroadphase {
 public:
  btBroadphaseProxy* createProxy(const btVector3& aabb_min, const btVector3& aabb_max, int shape_type, void* user,
                                 int group, int mask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabb_min, const btVector3& aabb_max,
               btDispatcher* dispatcher) override;
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
               const btVector3& aabb_min = btVector3(0, 0, 0), const btVector3& aabb_max = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabb_min, const btVector3& aabb_max, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  void getBroadphaseAabb(btVector3& aabb_min, btVector3& aabb_max) const override;
  void resetPool(btDispatcher* dispatcher) override;
  void printStats() override;

  // A static collider leaves from this box: whatever rests there must wake.
  void note_gone(const btVector3& aabb_min, const btVector3& aabb_max);
  bool unsettled() const { return !entered_.empty() || !gone_.empty(); }
  // Pairs the quietly entered objects with the moving ones and wakes the bodies they
  // or the departed ones touch. `objects` is every object of the world.
  void settle(const btCollisionObjectArray& objects);

 private:
  // Puts the waiting newcomers into the tree of resting objects.
  void plant() const;
  void settle_one_by_one();
  void settle_in_one_pass(const btCollisionObjectArray& objects);

  mutable std::vector<btDbvtProxy*> unplanted_;  // in order of entry, not yet in the tree
  std::vector<btDbvtProxy*> entered_order_;      // in order of entry
  std::unordered_set<const btBroadphaseProxy*> entered_;
  std::vector<btDbvtVolume> gone_;
};

// How far around a collider that came or went bodies are woken.
inline const btVector3 kWakePad(0.05f, 0.05f, 0.05f);

}  // namespace engine::physics_detail
