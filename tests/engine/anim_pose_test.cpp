// The pose pieces an animator's state drives: a crank turning with the state at the
// animator's speed, and a leg reaching from its hip to a pedal that moves.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/limb.h"
#include "engine/anim/state_spin.h"
#include "support/test_world.h"

using engine::Vec3;
using testing_support::TestWorld;

namespace {

struct Crank {
  engine::Animator* anim;
  engine::StateSpin* spin;
  engine::GameObject* pedal;
};

Crank make_crank(TestWorld& w) {
  engine::World::BuildScope scope(w.world());
  auto& crank = w->create_object("Crank");
  auto& a = crank.add_component<engine::Animator>();
  a.add_state({"Idle", 1, true});
  a.add_state({"Pedal", 0.5f, true});
  a.default_state = "Idle";
  a.add_transition({"Idle", "Pedal", {{"IsMoving", engine::ConditionMode::If}}});
  a.add_transition({"Pedal", "Idle", {{"IsMoving", engine::ConditionMode::IfNot}}});
  auto& arms = w->create_object("Pedals", &crank);
  auto& spin = arms.add_component<engine::StateSpin>();
  spin.animator = engine::Ref<engine::Animator>(a);
  spin.state = "Pedal";
  auto& pedal = w->create_object("Pedal", &arms);
  pedal.transform().set_local_position({0, 0.2f, 0});
  return {&a, &spin, &pedal};
}

TEST(StateSpin, TurnsOnlyInItsStateAtTheAnimatorsSpeed) {
  TestWorld w;
  Crank c = make_crank(w);
  w.frames(30);
  EXPECT_FLOAT_EQ(c.spin->angle(), 0);  // idle: the crank stands
  c.anim->set_bool("IsMoving", true);
  c.anim->speed = 0.25f;
  w.frames(1);
  const float start = c.spin->angle();
  w.frames(30);  // half a second at a quarter speed of a 0.5 s pass: a quarter turn
  EXPECT_NEAR(c.spin->angle() - start, 90, 1);
  // A positive turn brings the top pedal forward, as riding does.
  EXPECT_GT(c.pedal->transform().position().z, 0.1f);
  c.anim->set_bool("IsMoving", false);
  w.frames(2);
  const float held = c.spin->angle();
  w.frames(30);
  EXPECT_FLOAT_EQ(c.spin->angle(), held);
}

TEST(Limb, ReachesThePedalAndBendsTowardItsSide) {
  TestWorld w;
  engine::World::BuildScope scope(w.world());
  auto& pedal = w->create_object("Pedal");
  auto& hip = w->create_object("Hip");
  hip.transform().set_position({0, 1, 0});
  auto& limb = hip.add_component<engine::Limb>();
  auto& upper = w->create_object("Thigh", &hip);
  auto& lower = w->create_object("Shin", &hip);
  limb.target = pedal.ref();
  limb.upper = upper.ref();
  limb.lower = lower.ref();
  limb.upper_length = limb.lower_length = 0.5f;
  struct Case {
    Vec3 pedal;
  };
  for (Case k : {Case{{0, 0.3f, 0.1f}}, Case{{0, 0.5f, -0.1f}}, Case{{0, 0.2f, 0.2f}}}) {
    pedal.transform().set_position(k.pedal);
    w.frames(1);
    const Vec3 knee = limb.joint();
    EXPECT_NEAR(engine::distance(knee, {0, 1, 0}), 0.5f, 1e-3f);
    EXPECT_NEAR(engine::distance(knee, k.pedal), 0.5f, 1e-3f);
    EXPECT_GT(knee.z, std::max(k.pedal.z, 0.f));  // the knee points forward
    // Each part lies centred between its ends, along its own z axis.
    EXPECT_NEAR(engine::distance(lower.transform().position(), (knee + k.pedal) * 0.5f), 0, 1e-3f);
    EXPECT_NEAR(engine::dot(lower.transform().forward(), (k.pedal - knee).normalized()), 1, 1e-3f);
  }
  // Out of reach: stretched straight toward the pedal.
  pedal.transform().set_position({0, -2, 0});
  w.frames(1);
  EXPECT_NEAR(limb.joint().y, 0.5f, 0.01f);
}

}  // namespace
