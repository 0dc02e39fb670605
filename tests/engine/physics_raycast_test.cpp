// Ray casts against every collider shape, with length, layer mask and triggers; shape
// edits, scale and compound bodies seen through rays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_world.h"

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::GameObject;
using engine::MeshCollider;
using engine::QueryTriggers;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vec3;
using testing_support::TestWorld;

namespace {

// Rays come from 10 m down -x, along +x, through the origin.
constexpr Vec3 kFrom{-10, 0, 0};
// Unit length, so a surface at x is hit at distance x + 10: the sphere's -1.5 gives 8.5.
constexpr Vec3 kAlong{1, 0, 0};

// One row of the shape table. The function adds the collider to an object and returns it as the
// base type, so that one test can compare it with the hit whatever its shape.
struct ShapeCase {
  std::string name;
  std::function<Collider&(GameObject&)> add;
  float surface_x;  // where the ray meets the shape
};

// The lambdas spell out Collider& because a deduced return type would drop the reference and
// return a copy.
const ShapeCase kShapes[] = {
    {"box", [](GameObject& o) -> Collider& {
       auto& b = o.add_component<BoxCollider>();
       b.size = {2, 2, 2};
       return b;
     }, -1},
    {"sphere", [](GameObject& o) -> Collider& {
       auto& s = o.add_component<SphereCollider>();
       s.radius = 1.5f;
       return s;
     }, -1.5f},
    {"capsule along x", [](GameObject& o) -> Collider& {
       auto& c = o.add_component<CapsuleCollider>();
       c.direction = 0;
       // The height includes the round caps, so the tip is at 4 / 2 = 2 from the centre.
       c.height = 4;
       return c;
     }, -2},
    {"capsule along y", [](GameObject& o) -> Collider& { return o.add_component<CapsuleCollider>(); }, -0.5f},
    {"mesh wall", [](GameObject& o) -> Collider& {
       auto& m = o.add_component<MeshCollider>();
       // The ray goes through the diagonal that both triangles share, and must not slip between
       // them.
       m.set_mesh({{0.5f, -1, -1}, {0.5f, 1, -1}, {0.5f, 1, 1}, {0.5f, -1, 1}}, {0, 1, 2, 0, 2, 3});
       return m;
     }, 0.5f},
};

TEST(PhysicsRaycast, EveryShapeIsHitWithinLengthAndMask) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    auto& o = w->create_object(c.name);
    // Any layer other than the default would do; the masks below test bit 3.
    o.set_layer(3);
    Collider& col = c.add(o);
    const float expected = c.surface_x - kFrom.x;

    auto hit = w->physics().raycast(kFrom, kAlong, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &col);
    EXPECT_EQ(hit->game_object, &o);
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_NEAR(hit->distance, expected, 0.01f);
    EXPECT_NEAR(hit->point.x, c.surface_x, 0.01f);
    // The mesh wall's winding faces +x by the right-hand rule, yet its normal is expected to look
    // back at the ray like the others.
    EXPECT_TRUE(engine::near(hit->normal, {-1, 0, 0}, 0.01f));

    // The margin of 0.05 is wider than the 0.01 allowed for the distance, so these two casts fall
    // clearly on either side of the surface.
    EXPECT_FALSE(w->physics().raycast(kFrom, kAlong, expected - 0.05f)) << "too short";
    EXPECT_TRUE(w->physics().raycast(kFrom, kAlong, expected + 0.05f));
    EXPECT_FALSE(w->physics().raycast(kFrom, kAlong, 100, ~(1u << 3))) << "layer masked out";
    EXPECT_TRUE(w->physics().raycast(kFrom, kAlong, 100, 1u << 3));
    // A zero direction cannot be normalised; the answer is no hit.
    EXPECT_FALSE(w->physics().raycast(kFrom, {0, 0, 0}, 100)) << "no direction";
  }
}

TEST(PhysicsRaycast, TriggersCanBeSkippedAndRaycastAllSortsByDistance) {
  TestWorld w;
  auto& zone = w->create_object("zone");
  zone.add_component<BoxCollider>().set_trigger(true);
  auto& wall = w->create_object("wall");
  wall.transform().set_position({5, 0, 0});
  auto& wall_box = wall.add_component<BoxCollider>();

  auto hit = w->physics().raycast(kFrom, kAlong, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->game_object, &zone);
  // With the trigger ignored, the ray goes on to the wall, whose near face is at 5 - 0.5 = 4.5, so
  // 14.5 from the start.
  hit = w->physics().raycast(kFrom, kAlong, 100, engine::kAllLayers, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &wall_box);
  EXPECT_NEAR(hit->distance, 14.5f, 0.01f);

  // Unlike raycast, this keeps going past the first hit and returns the hits nearest first.
  auto all = w->physics().raycast_all(kFrom, kAlong, 100);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].game_object, &zone);
  EXPECT_EQ(all[1].game_object, &wall);
  EXPECT_EQ(w->physics().raycast_all(kFrom, kAlong, 100, engine::kAllLayers, QueryTriggers::Ignore).size(), 1u);
}

TEST(PhysicsRaycast, ShapeEditsScaleAndMovesAreSeen) {
  TestWorld w;
  auto& o = w->create_object("crate");
  auto& box = o.add_component<BoxCollider>();
  // Returns -1 for a miss, which no real hit can give. No step is run in this test, so each cast
  // has to pick up the edits before it by itself.
  auto distance = [&] {
    auto hit = w->physics().raycast(kFrom, kAlong, 100);
    return hit ? hit->distance : -1.f;
  };
  EXPECT_NEAR(distance(), 9.5f, 0.01f);
  box.size = {4, 1, 1};
  EXPECT_NEAR(distance(), 8, 0.01f) << "a ray sees the edit like a step would";
  // The scale multiplies the size: 4 * 2 = 8 wide, near face at -4, distance 6.
  o.transform().set_local_scale({2, 1, 1});
  EXPECT_NEAR(distance(), 6, 0.01f);
  o.transform().set_position({1, 0, 0});
  EXPECT_NEAR(distance(), 7, 0.01f) << "a moved static collider moves";
  // The offset is scaled too: -1 * 2 = -2 puts the middle at 1 - 2 = -1 and the near face at -5.
  box.center = {-1, 0, 0};
  EXPECT_NEAR(distance(), 5, 0.01f) << "the centre is in local, scaled units";
  box.set_enabled(false);
  EXPECT_EQ(distance(), -1.f);
  // Enabled again first, so that the next miss can only come from the inactive object.
  box.set_enabled(true);
  o.set_active(false);
  EXPECT_EQ(distance(), -1.f);
}

TEST(PhysicsRaycast, CompoundBodyReportsTheChildColliderAndItsBody) {
  TestWorld w;
  // The car has no collider of its own; its shape is made up of those on its children.
  auto& car = w->create_object("car");
  auto& rb = car.add_component<Rigidbody>();
  rb.use_gravity = false;
  auto& nose = w->create_object("nose", &car);
  nose.transform().set_local_position({-2, 0, 0});
  auto& nose_box = nose.add_component<BoxCollider>();
  auto& roof = w->create_object("roof", &car);
  roof.transform().set_local_position({0, 3, 0});
  roof.add_component<SphereCollider>();

  auto hit = w->physics().raycast(kFrom, kAlong, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &nose_box);
  EXPECT_EQ(hit->rigidbody, &rb);
  EXPECT_EQ(nose_box.attached_rigidbody(), &rb);
  EXPECT_NEAR(hit->distance, 7.5f, 0.01f);

  // The roof's sphere is centred at y = 3 with radius 0.5, so its top is at 3.5, 6.5 below the
  // start.
  hit = w->physics().raycast({0, 10, 0}, {0, -1, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->game_object, &roof);
  EXPECT_NEAR(hit->distance, 6.5f, 0.01f);

  // The ray along y = 0 passes under the roof, which reaches down only to 2.5, so nothing else can
  // be hit.
  nose.set_active(false);
  hit = w->physics().raycast(kFrom, kAlong, 100);
  EXPECT_FALSE(hit) << "the compound shape lost the nose";
  rb.set_enabled(false);
  hit = w->physics().raycast({0, 10, 0}, {0, -1, 0}, 100);
  ASSERT_TRUE(hit) << "without its body the roof is a static collider";
  EXPECT_EQ(hit->rigidbody, nullptr);
}

}  // namespace

namespace {

// A long road, as a level has: short rays straight down and long rays along it must meet
// its top exactly everywhere (Bullet's own box test skipped some and misplaced others).
TEST(PhysicsRaycast, ALongRoadIsHitExactlyAlongItsWholeLength) {
  TestWorld w;
  GameObject& road = w->create_object("road");
  // Puts the top at y = 0 and the road's length from z = 0 to 800.
  road.transform().set_position({0, -0.5f, 400});
  road.transform().set_euler_angles({0, 0, 0});
  road.add_component<BoxCollider>().size = {60, 1, 800};
  GameObject& tilted = w->create_object("ramp");
  // At x = 100 the ramp stands well clear of the road, which ends at x = 30.
  tilted.transform().set_position({100, 0, 400});
  tilted.transform().set_euler_angles({-15, 0, 0});
  tilted.add_component<BoxCollider>().size = {10, 0.5f, 600};
  w.frames(1);
  // Counted rather than checked ray by ray, so a failure gives two totals instead of up to some
  // 1,900 messages.
  int misses = 0, off = 0;
  for (float z = 1; z < 700; z += 0.37f) {
    // The ray ends only 0.08 below the surface, 0.66 - 0.58, so a small error in the box test
    // would already lose the hit.
    auto hit = w->physics().raycast({0, 0.58f, z}, {0, -1, 0}, 0.66f);
    if (!hit) ++misses;
    else if (std::fabs(hit->distance - 0.58f) > 1e-3f || std::fabs(hit->normal.y - 1) > 1e-4f) ++off;
  }
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(off, 0);
  // Along the road from far away, and onto a tilted box.
  auto along = w->physics().raycast({0, -0.5f, -500}, {0, 0, 1}, 1000);
  ASSERT_TRUE(along);
  EXPECT_NEAR(along->distance, 500, 1e-2f);
  EXPECT_NEAR(along->normal.z, -1, 1e-4f);
  auto onto = w->physics().raycast({100, 50, 400}, {0, -1, 0}, 100);
  ASSERT_TRUE(onto);
  EXPECT_EQ(onto->game_object, &tilted);
  // The half thickness of 0.25 is measured across the slab; straight up through a 15 degree tilt
  // it is 0.25 / cos(15) = 0.259, which gives about 49.74.
  EXPECT_NEAR(onto->distance, 50 - 0.25f / std::cos(15 * 3.14159265f / 180), 1e-2f);
  // From inside a box nothing is met (as with every other shape).
  EXPECT_FALSE(w->physics().raycast({0, -0.5f, 10}, {0, 1, 0}, 0.2f));
}

}  // namespace

namespace {

// Colliders are re-posed and given their body only when something in the tree moved:
// a parent's move, and a move under a body, must still be seen.
TEST(PhysicsRaycast, MovesAndReparentingAboveAColliderAreSeen) {
  TestWorld w;
  auto& holder = w->create_object("holder");
  auto& crate = w->create_object("crate", &holder);
  auto& box = crate.add_component<BoxCollider>();
  auto cast = [&] { return w->physics().raycast(kFrom, kAlong, 100); };
  ASSERT_TRUE(cast());
  EXPECT_NEAR(cast()->distance, 9.5f, 0.01f);

  // Only the parent's transform is touched, so the change has to reach the crate's collider
  // through the tree.
  holder.transform().set_position({1, 0, 0});
  ASSERT_TRUE(cast());
  EXPECT_NEAR(cast()->distance, 10.5f, 0.01f) << "the parent moved the static collider";
  w.frames(3, 0.02);
  EXPECT_NEAR(cast()->distance, 10.5f, 0.01f) << "steps leave an unmoved collider where it is";

  auto& cart = w->create_object("cart");
  cart.transform().set_position({3, 0, 0});
  auto& rb = cart.add_component<Rigidbody>();
  rb.set_kinematic(true);
  // With false the crate keeps its local position of 0 and so jumps to the cart at x = 3: near
  // face 2.5, distance 12.5.
  crate.set_parent(&cart, false);
  auto hit = cast();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &box);
  EXPECT_EQ(hit->rigidbody, &rb) << "under a body the collider is part of it";
  EXPECT_NEAR(hit->distance, 12.5f, 0.01f);

  // With true it keeps its world position instead, so the distance stays the same and only the
  // body goes away.
  crate.set_parent(nullptr, true);
  hit = cast();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody, nullptr) << "back out, it is static again";
  EXPECT_NEAR(hit->distance, 12.5f, 0.01f);
}

}  // namespace
