#pragma once
// The Bullet side of the physics, shared by the sources in engine/physics and by
// bullet_access.cpp. Nothing else includes it.
//
// Ownership: every Rigidbody and Collider owns its Bullet objects (through its state),
// so a btRigidBody lives exactly as long as its component and stays valid for the
// platform's vehicle while the body is disabled. The Impl only lists the states that
// currently take part and puts their objects in and out of the Bullet world.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"

namespace engine {
class GameObject;
class World;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

inline btVector3 to_bt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 from_bt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion to_bt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat from_bt(const btQuaternion& q) {
  return Quat{static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
              static_cast<float>(q.w())}
      .normalized();
}

struct Pose {
  Vec3 position;
  Quat rotation;
  bool operator==(const Pose&) const = default;
};
inline btTransform to_bt(const Pose& p) { return btTransform(to_bt(p.rotation), to_bt(p.position)); }

// Poses read from the scene.
Pose object_pose(const GameObject& o);
// Where a collider's own Bullet object goes: its centre and rotation in the world.
Pose collider_world_pose(const Collider& c);
// A collider's pose in the frame of a body's object (origin, unscaled axes), built from
// local placements only so that it stays bit-for-bit the same while the body moves.
Pose collider_local_pose(const Collider& c, const GameObject& body_object);

// Designer values compared for edits; NaN equals NaN so a bad value is not "edited" every step.
inline bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

inline int clamp_layer(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }
inline std::uint32_t layer_bit(int layer) { return 1u << clamp_layer(layer); }

struct BodyState;
struct ColliderState;
class Impl;

// What the user pointer of every Bullet object we make points at.
struct Actor {
  BodyState* body = nullptr;          // the body this object is, or the one it rides with
  ColliderState* collider = nullptr;  // set on a collider's own object (static or trigger)
};
inline Actor* actor_of(const btCollisionObject* o) {
  return o ? static_cast<Actor*>(o->getUserPointer()) : nullptr;
}

// A collider's shape is rebuilt when any of this changes.
struct ShapeKey {
  ColliderShape shape;
  Vec3 scale{1, 1, 1};
  bool hull = false;  // a mesh built as its convex hull
  bool operator==(const ShapeKey&) const = default;
};

struct ColliderState {
  explicit ColliderState(Collider& c) : owner(&c) {}
  ~ColliderState();

  Collider* owner;
  Impl* impl = nullptr;  // set while the collider takes part
  std::size_t slot = 0;  // its place in Impl::colliders while it takes part
  std::uint64_t id = 0;  // new on every entry; orders events the same way every run
  BodyState* body = nullptr;  // the live body it belongs to or rides with (triggers)
  bool trigger = false;       // as placed
  bool placed = false;
  bool stale = false;         // refresh() asked for a rebuild
  bool mesh_reported = false;
  ShapeKey key;
  std::unique_ptr<btCollisionShape> shape;  // null: nothing usable (an empty mesh)
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::vector<btScalar> mesh_vertices;
  std::vector<int> mesh_indices;
  float volume = 0;
  // Static colliders and triggers have an object of their own; a solid collider of a
  // body is part of the body's shape instead.
  std::unique_ptr<btCollisionObject> object;
  Actor actor;
  Pose local;  // compound child: in the body object's frame
  Pose pose;   // own object: the world pose it was last put at
  // ... worked out from this world stamp of its object and this centre: while both
  // hold, the pose holds too and is not worked out again.
  std::uint64_t posed_stamp = ~std::uint64_t{0};
  Vec3 posed_center{};
};

struct BodyState {
  explicit BodyState(Rigidbody& r);
  ~BodyState();

  Rigidbody* owner;
  Impl* impl = nullptr;
  std::uint64_t id = 0;
  // The body's shape, except when its one collider sits at the centre of mass: then
  // that collider's shape is used directly (and this stays empty).
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  Actor actor;
  std::vector<ColliderState*> children;  // solid colliders, by id
  std::vector<ColliderState*> parts;     // those with a shape, in compound child order
  bool in_world = false;
  // The object pose Bullet agrees with: anything else means game code moved the object.
  Pose pose;
  Vec3 com{};  // centre of mass as built, in the object's frame
  // Designer values as last applied, to spot edits.
  float mass = 1;
  bool use_gravity = true;
  bool kinematic = false;
  std::optional<Vec3> explicit_com;
  std::optional<Vec3> move_position;
  std::optional<Quat> move_rotation;
  bool write_back = false;  // a kinematic body moved by move_position / move_rotation
  bool was_active = false;
  Vec3 impact_velocity{};   // velocity before the step, for collision reports
  std::vector<btActionInterface*> actions;
};

// The live colliders in order of entry. One that leaves only empties its place, so a
// scene torn down collider by collider pays for no search and no shifting; the gaps
// close once they are half the list (never while it is walked: nothing leaves then).
class ColliderList {
 public:
  class iterator {
   public:
    iterator(ColliderState* const* at, ColliderState* const* end) : at_(at), end_(end) { skip(); }
    ColliderState* operator*() const { return *at_; }
    iterator& operator++() {
      ++at_;
      skip();
      return *this;
    }
    bool operator==(const iterator& o) const { return at_ == o.at_; }

   private:
    void skip() {
      while (at_ != end_ && !*at_) ++at_;
    }
    ColliderState* const* at_;
    ColliderState* const* end_;
  };
  iterator begin() const { return {items_.data(), items_.data() + items_.size()}; }
  iterator end() const { return {items_.data() + items_.size(), items_.data() + items_.size()}; }
  void add(ColliderState& c) {
    c.slot = items_.size();
    items_.push_back(&c);
  }
  void remove(const ColliderState& c) {
    if (c.slot >= items_.size() || items_[c.slot] != &c) return;
    items_[c.slot] = nullptr;
    if (++holes_ > 16 && holes_ * 2 > items_.size()) close_gaps();
  }

 private:
  void close_gaps() {
    std::size_t n = 0;
    for (ColliderState* c : items_)
      if (c) {
        c->slot = n;
        items_[n++] = c;
      }
    items_.resize(n);
    holes_ = 0;
  }
  std::vector<ColliderState*> items_;
  std::size_t holes_ = 0;
};

class LayerDispatcher final : public btCollisionDispatcher {
 public:
  LayerDispatcher(btCollisionConfiguration* config, const Impl& impl)
      : btCollisionDispatcher(config), impl_(impl) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const Impl& impl_;
};

// Keeps pairs that can never matter out of the narrow phase.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // collider ids, lower first
struct PairState {
  ColliderState* a = nullptr;  // the lower id
  ColliderState* b = nullptr;
};

// What touched in one step, by pair: slots reused from step to step (with their room
// for points), filled in manifold order, then put in pair order once per step,
// so the pairs come out in the same order every run.
struct Touch {
  ColliderState* a = nullptr;  // lower id
  ColliderState* b = nullptr;
  bool inside = false;  // trigger pair overlapping
  bool held = false;    // solid pair still in contact range
  bool touch = false;   // solid pair touching
  // The touching points, still in Bullet's manifolds (valid until the next step): only a
  // pair that starts touching needs them turned into contacts.
  struct Point {
    const btManifoldPoint* pt;
    bool flip;  // a is Bullet's body 1
  };
  std::vector<Point> points;
};
class TouchTable {
 public:
  void clear();
  // The pair's entry while filling; a pair met again later may get a second one.
  Touch& at(PairKey key);
  // Sorts by pair and folds each pair's entries into its first, in the order filled.
  void seal();
  // After seal(): the pair's entry, or nullptr.
  const Touch* find(PairKey key) const;
  // After seal(): visits the pairs in key order, f(key, touch).
  template <class F>
  void each(F&& f) {
    for (auto& [key, slot] : index_) f(key, slots_[slot]);
  }

 private:
  std::vector<std::pair<PairKey, std::uint32_t>> index_;
  std::vector<Touch> slots_;  // the first `used_` are this step's
  std::uint32_t used_ = 0;
  mutable std::size_t hint_ = 0;  // where find() answered last
};

struct Event {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
  Kind kind = Kind::TriggerEnter;
  std::weak_ptr<Component> a, b;
  std::uint64_t id_a = 0, id_b = 0;
  Collision for_a, for_b;  // collisions only
};

class Impl {
 public:
  explicit Impl(World& w);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // ---- taking part (physics_members.cpp) --------------------------------------
  void add_body(Rigidbody& rb);
  void remove_body(Rigidbody& rb);
  void add_collider(Collider& c);
  void remove_collider(Collider& c);
  void refresh_collider(Collider& c);
  void kinematic_changed(Rigidbody& rb);
  void center_of_mass_changed(Rigidbody& rb);
  void add_action(BodyState& b, btActionInterface* action);
  void remove_action(BodyState& b, btActionInterface* action);
  BodyState* live_body_for(const Collider& c) const;
  // Last resort for a state freed while it still takes part.
  void forget(ColliderState& c);
  void forget(BodyState& b);

  // ---- bodies (physics_bodies.cpp) --------------------------------------------
  void rebuild_body(BodyState& b);
  void apply_constraints(BodyState& b);
  void apply_gravity(BodyState& b);
  void teleport(BodyState& b, const Pose& object_pose);
  void place_body(BodyState& b, const btTransform& body_frame);
  // The body's Bullet frame sits at the centre of mass; the object's at its origin.
  static btTransform body_frame(const Pose& object_pose, Vec3 com);
  static Pose object_frame(const btTransform& body_frame, Vec3 com);

  // ---- shapes (physics_shapes.cpp) --------------------------------------------
  ShapeKey key_for(const ColliderState& c) const;
  void ensure_shape(ColliderState& c);
  void build_mesh(ColliderState& c);

  // ---- each step (physics_sync.cpp) --------------------------------------------
  // Brings Bullet in line with the scene; also run before ray casts.
  void sync();
  void before_step(float dt);
  void after_step();

  // ---- events (physics_events.cpp) --------------------------------------------
  std::vector<Event> collect_events();
  void dispatch(const std::vector<Event>& events);
  void drop_pairs(const ColliderState& c);
  // The collider behind a contact or ray hit on `actor`: `child` is a compound child
  // index when known (-1 when not), `point` a world point on the shape.
  ColliderState* resolve(const Actor& actor, int child, const btVector3& point) const;

  bool layers_collide(int a, int b) const { return (layer_masks[clamp_layer(a)] & layer_bit(b)) != 0; }
  // Whether two contact actors' layers collide; with every layer colliding (the usual
  // case) no layer needs looking up.
  bool actors_collide(const Actor& x, const Actor& y) const {
    return all_layers_collide || layers_collide(contact_layer(x), contact_layer(y));
  }
  int contact_layer(const Actor& a) const;
  // Wakes every dynamic body whose box overlaps this one (something under it moved).
  void wake_in(const btVector3& min, const btVector3& max);
  void wake_around(const btCollisionObject& o);
  // Pairs and wakes what static colliders that came or went since the last call touch
  // (see Broadphase); run at the end of sync() and before a body's sleep is read.
  void settle() { broadphase.settle(dynamics.getCollisionObjectArray()); }

  World& world;
  btDefaultCollisionConfiguration config;
  LayerDispatcher dispatcher{&config, *this};
  Broadphase broadphase;
  PairFilter filter;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  btVector3 gravity{0, -9.81f, 0};
  std::array<std::uint32_t, 32> layer_masks;
  bool all_layers_collide = true;  // every mask is full
  std::uint64_t next_id = 1;
  std::vector<BodyState*> bodies;         // live, in order of entry
  ColliderList colliders;
  std::map<PairKey, PairState> trigger_pairs;
  std::vector<std::pair<PairKey, PairState>> contact_pairs;  // by key
  // Each collider's body is looked for again only after the tree or the set of bodies
  // changed (see sync).
  std::uint64_t bodies_checked_at = ~std::uint64_t{0};
  bool bodies_changed = true;
  // What touched in the last step, kept between steps so a step allocates nothing.
  TouchTable touches;
  std::vector<std::pair<PairKey, PairState>> next_contacts_;  // the next contact_pairs being made

 private:
  void place(ColliderState& c, bool rebuild = true);
  void unplace(ColliderState& c, bool rebuild = true);
  void replace(ColliderState& c);
  void make_own_object(ColliderState& c);
  void sync_body(BodyState& b);
  void sync_own_object(ColliderState& c);
};

}  // namespace engine::physics_detail
