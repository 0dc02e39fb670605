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
#include <btBulletDynamicsCommon.h>

#include <unordered_set>
#include <vector>

namespace engine::physics_detail {

class Broadphase final : public btDbvtBroadphase {
 public:
  btBroadphaseProxy* createProxy(const btVector3& aabb_min, const btVector3& aabb_max, int shape_type, void* user,
                                 int group, int mask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

  // A static collider leaves from this box: whatever rests there must wake.
  void note_gone(const btVector3& aabb_min, const btVector3& aabb_max);
  bool unsettled() const { return !entered_.empty() || !gone_.empty(); }
  // Pairs the quietly entered objects with the moving ones and wakes the bodies they
  // or the departed ones touch. `objects` is every object of the world.
  void settle(const btCollisionObjectArray& objects);

 private:
  void settle_one_by_one();
  void settle_in_one_pass(const btCollisionObjectArray& objects);

  std::vector<btDbvtProxy*> entered_order_;  // in order of entry
  std::unordered_set<const btBroadphaseProxy*> entered_;
  std::vector<btDbvtVolume> gone_;
};

// How far around a collider that came or went bodies are woken.
inline const btVector3 kWakePad(0.05f, 0.05f, 0.05f);

}  // namespace engine::physics_detail
