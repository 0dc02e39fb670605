// Mesh colliders: ramps that boxes slide down or rest on, hulls for moving bodies,
// and bad mesh data.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

using engine::BoxCollider;
using engine::MeshCollider;
using engine::Quat;
using engine::Rigidbody;
using engine::Vec3;
using testing_support::TestWorld;

namespace {

// Drops boxes and meshes onto surfaces of known height or slope and checks where they end up. A
// static mesh collides as its own triangles, while one under a rigidbody is replaced by its convex
// hull. Warnings are counted over many steps, so one repeated on each step would fail.
constexpr double kStep = 0.02;

// Two triangles through the origin, rising along +x at `degrees`.
void ramp(TestWorld& w, float degrees) {
  // The corners lie 5 m out on either side, so 30 degrees gives h = 5 * 0.577 = 2.89.
  float h = 5 * std::tan(degrees * std::numbers::pi_v<float> / 180);
  auto& o = w->create_object("ramp");
  // By the right-hand rule this winding faces down, so the box lands on the back of the triangles.
  o.add_component<MeshCollider>().set_mesh({{-5, -h, -3}, {5, h, -3}, {5, h, 3}, {-5, -h, 3}}, {0, 1, 2, 0, 2, 3});
}

TEST(PhysicsMesh, BoxSlidesDownASteepRampAndRestsOnAGentleOne) {
  struct Case {
    float degrees;
    bool slides;
  };
  // Bullet multiplies the two frictions (0.5 each): 0.25, about 14 degrees.
  for (Case c : {Case{30, true}, Case{5, false}}) {
    SCOPED_TRACE(c.degrees);
    TestWorld w;
    ramp(w, c.degrees);
    float a = c.degrees * std::numbers::pi_v<float> / 180;
    Vec3 normal{-std::sin(a), std::cos(a), 0};
    auto& box = w->create_object("box");
    // Half the box is 0.5, which leaves a gap of 0.01 above the slope; the rotation below lays the
    // box flat on it.
    box.transform().set_position(normal * 0.51f);
    box.transform().set_rotation(Quat::euler(0, 0, c.degrees));
    box.add_component<BoxCollider>();
    auto& rb = box.add_component<Rigidbody>();
    w.frames(50, kStep);
    Vec3 p = rb.position();
    // The ramp's plane goes through the origin, so this dot product is the height of the box's
    // centre above it.
    EXPECT_NEAR(dot(p, normal), 0.5f, 0.03f) << "on the surface, not through it";
    // tan(30) = 0.58 beats the friction of 0.25 and the box slides towards -x; tan(5) = 0.09 does
    // not.
    if (c.slides)
      EXPECT_LT(p.x, -0.5f);
    else
      EXPECT_NEAR(p.x, normal.x * 0.5f, 0.05f);
  }
}

TEST(PhysicsMesh, MovingBodyUsesTheConvexHullOfItsMesh) {
  TestWorld w;
  auto& floor = w->create_object("floor");
  floor.transform().set_position({0, -0.5f, 0});
  floor.add_component<BoxCollider>().size = {10, 1, 10};
  auto& o = w->create_object("rock");
  o.transform().set_position({0, 2, 0});
  // A unit cube, as a modeller would export it.
  o.add_component<MeshCollider>().set_mesh(
      {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
       {-.5f, -.5f, .5f}, {.5f, -.5f, .5f}, {.5f, .5f, .5f}, {-.5f, .5f, .5f}},
      {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
  // Adding the body turns the collider into a moving one, which brings on the hull and the
  // warning.
  auto& rb = o.add_component<Rigidbody>();
  w.frames(150, kStep);
  EXPECT_NEAR(rb.position().y, 0.5f, 0.03f);
  EXPECT_EQ(w.log_count("MeshCollider on 'rock': a moving body needs a convex mesh; its convex hull is used"), 1u);
}

TEST(PhysicsMesh, BadTrianglesAreSkippedAndReportedOnce) {
  TestWorld w;
  auto& o = w->create_object("track");
  auto& mesh = o.add_component<MeshCollider>();
  // Indices go in threes: 0 2 1 is good, 0 7 1 points past the three vertices, and -1 0 1 is
  // negative.
  mesh.set_mesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}}, {0, 2, 1, 0, 7, 1, -1, 0, 1});
  w.frames(10, kStep);
  EXPECT_EQ(w.log_count("MeshCollider on 'track': 2 triangle(s) with bad vertex indices were skipped"), 1u);
  // The good triangle covers the part where x >= z, so a ray at x = 1, z = 0 meets it.
  auto hit = w->physics().raycast({1, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit) << "the good triangle still counts";
  EXPECT_NEAR(hit->distance, 5, 1e-3f);

  // An empty mesh takes the old triangles away at once, before any step, and stepping the world
  // with it must still work.
  mesh.set_mesh({}, {});
  EXPECT_FALSE(w->physics().raycast({1, 5, 0}, {0, -1, 0}, 10));
  w.frames(5, kStep);
}

}  // namespace
