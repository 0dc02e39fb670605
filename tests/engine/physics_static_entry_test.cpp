// Static colliders that come and go beside bodies: a few at a time or a whole level at
// once (which the broadphase takes in one pass), the bodies around them wake, triggers
// report entry and ray casts see them at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vec3;
using testing_support::TestWorld;

namespace {

constexpr double kStep = 0.02;

struct Counter : engine::Behaviour {
  int entries = 0;
  void on_trigger_enter(Collider&) override { ++entries; }
};

GameObject& tile(TestWorld& w, GameObject& parent, Vec3 at, Vec3 size, bool trigger) {
  auto& o = w->create_object("tile", &parent);
  o.transform().set_position(at);
  auto& c = o.add_component<BoxCollider>();
  c.size = size;
  c.is_trigger = trigger;
  return o;
}

Rigidbody& box_body(TestWorld& w, Vec3 at) {
  auto& o = w->create_object("box");
  o.transform().set_position(at);
  o.add_component<BoxCollider>();
  return o.add_component<Rigidbody>();
}

// `extra` static tiles well away from the box come with the ones that matter: 0 keeps the
// batch small, 400 makes it a level's worth.
class StaticEntry : public ::testing::TestWithParam<int> {
 protected:
  void add_far_tiles(GameObject& parent) { add_far_tiles(w, parent); }
  void add_far_tiles(TestWorld& in, GameObject& parent) {
    for (int i = 0; i < GetParam(); ++i)
      tile(in, parent, {static_cast<float>(i % 20) * 3 + 50, 0, static_cast<float>(i / 20) * 3}, {2, 1, 2}, i % 2 == 0);
  }
  TestWorld w;
};

TEST_P(StaticEntry, ASleepingBodyWakesWhenItsGroundGoesAndFalls) {
  auto& floor = w->create_object("floor");
  auto& under = tile(w, floor, {0, -0.5f, 0}, {4, 1, 4}, false);
  add_far_tiles(floor);
  auto& rb = box_body(w, {0, 0.5f, 0});
  w.frames(200, kStep);
  ASSERT_TRUE(rb.is_sleeping());
  w->destroy(GetParam() ? floor : under);  // with the far tiles, a level's worth leaves
  w.frames(1, kStep);
  EXPECT_FALSE(rb.is_sleeping());
  w.frames(25, kStep);
  EXPECT_LT(rb.position().y, 0.f);
}

TEST_P(StaticEntry, NewGroundHoldsABodyAndNewTriggersSeeItOnce) {
  auto& rb = box_body(w, {0, 3, 0});
  w.frames(5, kStep);
  auto& level = w->create_object("level");
  {
    engine::World::BuildScope build(w.world());
    tile(w, level, {0, -0.5f, 0}, {6, 1, 6}, false);
    tile(w, level, {0, 1, 0}, {3, 2, 3}, true).add_component<Counter>();
    add_far_tiles(level);
  }
  auto hit = w->physics().raycast({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit.has_value()) << "a ray cast sees the new pieces at once";
  w.frames(150, kStep);
  EXPECT_NEAR(rb.position().y, 0.5f, 0.05f);
  EXPECT_EQ(level.children()[1]->get_component<Counter>()->entries, 1);
}

// A body asleep on the ground, and a kinematic one standing still (Bullet keeps neither
// looking for new neighbours), each hear a trigger put over them at the next step.
TEST_P(StaticEntry, ATriggerPlacedOverAStillBodyReportsItAtTheNextStep) {
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic ? "kinematic" : "asleep");
    TestWorld here;
    auto& floor = here->create_object("floor");
    tile(here, floor, {0, -0.5f, 0}, {4, 1, 4}, false);
    auto& rb = box_body(here, {0, 0.5f, 0});
    rb.set_kinematic(kinematic);
    here.frames(200, kStep);
    ASSERT_TRUE(kinematic || rb.is_sleeping());
    auto& more = here->create_object("more");
    auto& counter = tile(here, more, {0, 0.5f, 0}, {2, 2, 2}, true).add_component<Counter>();
    add_far_tiles(here, more);
    here.frames(1, kStep);
    EXPECT_EQ(counter.entries, 1);
  }
}

TEST_P(StaticEntry, PiecesThatComeAndGoBeforeAnyStepLeaveNothingBehind) {
  auto& rb = box_body(w, {0, 0.5f, 0});
  auto& level = w->create_object("level");
  tile(w, level, {0, -0.5f, 0}, {4, 1, 4}, false);
  add_far_tiles(level);
  w->destroy(level);
  w.frames(30, kStep);
  EXPECT_LT(rb.position().y, 0.f) << "nothing is left to stand on";
  auto hit = w->physics().raycast({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->rigidbody, &rb) << "only the falling box is there";
}

INSTANTIATE_TEST_SUITE_P(Batches, StaticEntry, ::testing::Values(0, 400),
                         [](const auto& info) { return info.param ? std::string("ALevelAtOnce") : std::string("AFewAtATime"); });

}  // namespace
