// Rigid bodies: gravity, kinematic bodies, velocity and drag, forces, freeze flags and
// the step timing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_world.h"

using engine::BoxCollider;
using engine::ForceMode;
using engine::GameObject;
using engine::Quat;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vec3;
using testing_support::TestWorld;

namespace {

constexpr double kStep = 0.02;  // one frame of this length is one physics step

GameObject& ground(TestWorld& w) {
  auto& g = w->create_object("ground");
  g.transform().set_position({0, -0.5f, 0});  // top face at y = 0
  g.add_component<BoxCollider>().size = {20, 1, 20};
  return g;
}

// With the collider's default size the box is one unit high, so it comes to rest on the ground
// with its centre at y = 0.5.
Rigidbody& box_body(TestWorld& w, Vec3 at, const std::string& name = "box") {
  auto& o = w->create_object(name);
  o.transform().set_position(at);
  o.add_component<BoxCollider>();
  return o.add_component<Rigidbody>();
}

// A ball of radius 0.5 floating in space: inertia 0.1 * mass about every axis.
Rigidbody& floating_ball(TestWorld& w, float mass) {
  auto& o = w->create_object("ball");
  o.add_component<SphereCollider>();
  auto& rb = o.add_component<Rigidbody>();
  rb.mass = mass;
  // Gravity and angular drag are off so that speeds change just by what a test applies, and can be
  // compared with exact formulas.
  rb.use_gravity = false;
  rb.angular_drag = 0;
  return rb;
}

TEST(PhysicsBody, FallsUnderGravityAndLandsOnABox) {
  TestWorld w;
  ground(w);
  auto& rb = box_body(w, {0, 5, 0});
  w.frames(25, kStep);
  // Bullet integrates velocity first, then position: after n steps of dt the drop is
  // g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(rb.position().y, 5 - 9.81f * 0.0004f * 25 * 26 / 2, 1e-3f);
  // 25 steps are 0.5 s, which gives a speed of about 4.9 downwards; by then the box has dropped
  // about 1.28 from its height of 5 and is still in the air.
  EXPECT_NEAR(rb.velocity().y, -9.81f * 0.02f * 25, 1e-3f);
  w.frames(150, kStep);
  EXPECT_NEAR(rb.position().y, 0.5f, 0.02f);
  EXPECT_NEAR(rb.velocity().length(), 0, 0.05f);
  EXPECT_NEAR(w->physics().gravity().y, -9.81f, 1e-6f);
}

TEST(PhysicsBody, StaticCollidersAndKinematicBodiesIgnoreGravity) {
  TestWorld w;
  auto& wall = w->create_object("wall");
  wall.transform().set_position({0, 3, 0});
  wall.add_component<BoxCollider>();
  auto& kin = box_body(w, {5, 3, 0}, "kin");
  kin.set_kinematic(true);
  w.frames(50, kStep);
  EXPECT_EQ(wall.transform().position(), (Vec3{0, 3, 0}));
  EXPECT_EQ(kin.position(), (Vec3{5, 3, 0}));
  EXPECT_EQ(kin.velocity(), Vec3{});
  kin.set_kinematic(false);
  // Ten steps of free fall drop it by 9.81 * 0.0004 * 55, about 0.22.
  w.frames(10, kStep);
  EXPECT_LT(kin.position().y, 3.f) << "a body that stops being kinematic falls";
}

TEST(PhysicsBody, KinematicBodyFollowsItsObjectAndPushesDynamicOnes) {
  TestWorld w;
  ground(w);
  auto& pusher = box_body(w, {-3, 0.5f, 0}, "pusher");
  pusher.set_kinematic(true);
  auto& crate = box_body(w, {0, 0.5f, 0}, "crate");
  w.frames(20, kStep);  // let the crate settle
  float start = crate.position().x;
  // 150 moves of 0.04 carry the pusher 6 units, from x = -3 to 3. Each move is followed by one
  // step, so the speed is 0.04 / 0.02 = 2.
  for (int i = 0; i < 150; ++i) {
    pusher.transform().translate({0.04f, 0, 0}, engine::Space::World);  // 2 m/s
    w.frames(1, kStep);
  }
  EXPECT_NEAR(pusher.position().x, 3, 1e-3f);
  EXPECT_NEAR(pusher.velocity().x, 2, 0.01f) << "Bullet sees the kinematic body travel";
  EXPECT_GT(crate.position().x, start + 2) << "the crate was pushed ahead";
  EXPECT_GT(crate.position().x, pusher.position().x);

  // Moves between two steps add up, even with ray casts (which sync) in between.
  for (int i = 0; i < 2; ++i) {
    // Two moves of 0.1 fall into one step of 0.02 s, which gives 10. Measuring from the last ray
    // cast instead of the last step would lose part of the travel.
    pusher.transform().translate({0.1f, 0, 0}, engine::Space::World);
    w->physics().raycast({0, 10, 0}, {0, -1, 0}, 20);
  }
  w.frames(1, kStep);
  EXPECT_NEAR(pusher.velocity().x, 10, 0.01f);
  // Released, it starts at rest: that speed was its moves over one step, not momentum of
  // its own (a put-back's jump in the last step of a hold would launch it).
  pusher.set_kinematic(false);
  EXPECT_EQ(pusher.velocity(), Vec3{});
  EXPECT_EQ(pusher.angular_velocity(), Vec3{});
}

TEST(PhysicsBody, VelocityMovesTheBodyAndDragSlowsIt) {
  TestWorld w;
  auto& rb = floating_ball(w, 1);
  rb.set_velocity({3, 0, 0});
  w.frames(50, kStep);
  EXPECT_NEAR(rb.position().x, 3, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 3, 1e-6f);

  rb.drag = 1;
  w.frames(1, kStep);
  // Each step divides the speed by 1 + drag * dt, here 1.02, so 3 becomes about 2.94 after one
  // step and about 1.11 after fifty.
  EXPECT_NEAR(rb.velocity().x, 3 / 1.02f, 1e-5f);
  w.frames(49, kStep);
  EXPECT_NEAR(rb.velocity().x, 3 / std::pow(1.02f, 50.f), 1e-4f);

  rb.angular_drag = 0.5f;
  rb.set_angular_velocity({0, 2, 0});
  w.frames(10, kStep);
  // The same rule applies to spin: 1 + 0.5 * 0.02 = 1.01 per step, which leaves about 1.81 of 2
  // after ten.
  EXPECT_NEAR(rb.angular_velocity().y, 2 / std::pow(1.01f, 10.f), 1e-4f);
}

TEST(PhysicsBody, ForceModes) {
  struct Case {
    ForceMode mode;
    float now;         // velocity right after the call
    float after_step;  // and after one step
  };
  // Mass 2, push of 4 along x.
  const Case cases[] = {
      {ForceMode::Force, 0, 4.f / 2 * 0.02f},
      {ForceMode::Acceleration, 0, 4.f * 0.02f},
      {ForceMode::Impulse, 4.f / 2, 4.f / 2},
      {ForceMode::VelocityChange, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    TestWorld w;
    auto& rb = floating_ball(w, 2);
    // Force and Acceleration wait for the step and act over its 0.02 s, giving 0.04 and 0.08.
    // Impulse and VelocityChange act at once, giving 2 and 4. Mass counts for Force and Impulse
    // alone.
    rb.add_force({4, 0, 0}, c.mode);
    EXPECT_NEAR(rb.velocity().x, c.now, 1e-5f);
    w.frames(1, kStep);
    EXPECT_NEAR(rb.velocity().x, c.after_step, 1e-5f);
    w.frames(1, kStep);
    EXPECT_NEAR(rb.velocity().x, c.after_step, 1e-5f) << "a force lasts one step only";
  }
}

TEST(PhysicsBody, RelativeForceAndTorqueUseTheBodysAxes) {
  TestWorld w;
  auto& rb = floating_ball(w, 1);
  // No step runs between this turn and the pushes, so they must read the object's new rotation and
  // not the one from the last step.
  rb.transform().set_rotation(Quat::euler(0, 90, 0));  // local forward is world +x
  rb.add_relative_force({0, 0, 1}, ForceMode::VelocityChange);
  rb.add_relative_torque({1, 0, 0}, ForceMode::VelocityChange);  // local right is world -z
  EXPECT_TRUE(engine::near(rb.velocity(), {1, 0, 0}, 1e-5f));
  EXPECT_TRUE(engine::near(rb.angular_velocity(), {0, 0, -1}, 1e-5f));
}

TEST(PhysicsBody, TorqueModes) {
  struct Case {
    ForceMode mode;
    float after_step;
  };
  // Mass 2 ball of radius 0.5: inertia 0.2. Torque 0.4 about y.
  const Case cases[] = {
      {ForceMode::Force, 0.4f / 0.2f * 0.02f},
      {ForceMode::Acceleration, 0.4f * 0.02f},
      {ForceMode::Impulse, 0.4f / 0.2f},
      {ForceMode::VelocityChange, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    TestWorld w;
    auto& rb = floating_ball(w, 2);
    rb.transform().set_rotation(Quat::euler(30, 40, 50));  // world axes all the same for a ball
    rb.add_torque({0, 0.4f, 0}, c.mode);
    // After one step the spins are 0.04, 0.008, 2 and 0.4 in the order of the cases; the inertia
    // divides the first and third.
    w.frames(1, kStep);
    EXPECT_TRUE(engine::near(rb.angular_velocity(), {0, c.after_step, 0}, 1e-4f));
  }
}

TEST(PhysicsBody, ExplosionFallsOffWithDistance) {
  TestWorld w;
  Rigidbody* at[4];
  const float xs[4] = {0.5f, 1, 3, 5};
  for (int i = 0; i < 4; ++i) {
    at[i] = &floating_ball(w, 2);
    at[i]->transform().set_position({xs[i], 0, 0});
    // No frame is run in this test, so the balls at 0.5 and 1, which overlap, do not push each
    // other apart and the speeds come from the explosion alone.
    at[i]->add_explosion_force(100, {0, 0, 0}, 4, 0, ForceMode::Impulse);
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The impulse shrinks linearly to zero at radius 4 and is divided by the mass of 2: 43.75 at x
    // = 0.5, 37.5 at 1 and 12.5 at 3.
    EXPECT_NEAR(at[i]->velocity().x, 100 * (1 - xs[i] / 4) / 2, 1e-3f);
    EXPECT_NEAR(at[i]->velocity().y, 0, 1e-6f);
  }
  EXPECT_EQ(at[3]->velocity(), Vec3{}) << "beyond the radius";

  auto& lifted = floating_ball(w, 1);
  lifted.transform().set_position({2, 0, 0});
  // The ball is 2 away from the centre, half the radius, so the speed is 10 * 0.5 = 5. The lift of
  // 1 moves just the origin of the direction to (0, -1, 0), which gives a slope of 1 / 2.
  lifted.add_explosion_force(10, {0, 0, 0}, 4, 1, ForceMode::VelocityChange);
  Vec3 v = lifted.velocity();
  EXPECT_NEAR(v.length(), 10 * 0.5f, 1e-4f) << "falloff uses the real distance";
  EXPECT_NEAR(v.y / v.x, 0.5f, 1e-4f) << "direction from a point one metre lower";
}

TEST(PhysicsBody, FreezeFlagsHoldWorldAxes) {
  TestWorld w;
  auto& held = box_body(w, {0, 5, 0}, "held");
  held.set_constraints(engine::kFreezePositionY);
  held.set_velocity({1, 3, 0});
  auto& spin = floating_ball(w, 1);
  spin.transform().set_position({10, 0, 0});
  spin.set_constraints(engine::kFreezeRotationX | engine::kFreezeRotationZ);
  // The push covers all three axes, but x and z are frozen, so just the spin of 1 about y remains;
  // the impulse about z on the next line has no effect either.
  spin.add_torque({1, 1, 1}, ForceMode::VelocityChange);
  spin.add_torque({0, 0, 5}, ForceMode::Impulse);
  w.frames(50, kStep);
  EXPECT_FLOAT_EQ(held.position().y, 5) << "neither gravity nor velocity moves a frozen axis";
  EXPECT_NEAR(held.position().x, 1, 1e-3f);
  EXPECT_TRUE(engine::near(spin.angular_velocity(), {0, 1, 0}, 1e-4f));

  held.set_constraints(engine::kFreezeNone);
  w.frames(10, kStep);
  EXPECT_LT(held.position().y, 5.f);
}

TEST(PhysicsBody, MovedObjectsTeleportTheirBodyKeepingVelocity) {
  TestWorld w;
  auto& rb = floating_ball(w, 1);
  rb.set_velocity({1, 0, 0});
  w.frames(1, kStep);
  rb.transform().set_position({0, 10, 0});
  // The teleport moves the body to x = 0 and the step then adds 1 * 0.02, so the velocity was
  // carried over.
  w.frames(1, kStep);
  EXPECT_NEAR(rb.position().x, 0.02f, 1e-5f);
  EXPECT_NEAR(rb.position().y, 10, 1e-5f);
  EXPECT_NEAR(rb.velocity().x, 1, 1e-6f);

  // Unlike setting the transform, this is a request for the next step, so the position read before
  // that step is still the old one.
  rb.move_position({5, 5, 5});
  EXPECT_NEAR(rb.position().y, 10, 1e-5f) << "move_position waits for the step";
  w.frames(1, kStep);
  EXPECT_NEAR(rb.position().y, 5, 1e-4f);
}

TEST(PhysicsBody, PushesAndMovesWakeASleepingBody) {
  // Each entry gets its own world and a box that has fallen asleep, so one way of waking cannot
  // hide the failure of another.
  const std::pair<const char*, std::function<void(Rigidbody&)>> wakers[] = {
      {"force", [](Rigidbody& rb) { rb.add_force({0, 0, 1}); }},
      {"torque", [](Rigidbody& rb) { rb.add_torque({0, 1, 0}, ForceMode::Impulse); }},
      {"velocity", [](Rigidbody& rb) { rb.set_velocity({1, 0, 0}); }},
      {"teleport", [](Rigidbody& rb) { rb.transform().set_position({3, 2, 0}); }},
      {"wake_up", [](Rigidbody& rb) { rb.wake_up(); }},
  };
  for (const auto& [name, wake] : wakers) {
    SCOPED_TRACE(name);
    TestWorld w;
    ground(w);
    auto& rb = box_body(w, {0, 0.5f, 0});
    w.frames(200, kStep);
    // A box that was still awake would make the last check pass for nothing, so the test stops
    // here if it has not fallen asleep.
    ASSERT_TRUE(rb.is_sleeping());
    wake(rb);
    w.frames(1, kStep);
    EXPECT_FALSE(rb.is_sleeping());
  }
}

TEST(PhysicsBody, FastBodyDoesNotPassThroughAThinWall) {
  TestWorld w;
  auto& wall = w->create_object("wall");
  wall.transform().set_position({5, 0, 0});
  wall.add_component<BoxCollider>().size = {0.05f, 4, 4};
  auto& rb = floating_ball(w, 1);
  // Steps would place the ball at x = 3 and then 6, on either side of a wall 0.05 thick at 5, so
  // testing for overlap at the end of each step would miss it.
  rb.set_velocity({150, 0, 0});  // 3 m per step: it would skip the wall
  w.frames(10, kStep);
  EXPECT_LT(rb.position().x, 5.f);
}

TEST(PhysicsBody, NoStepsWhileTimeStandsStill) {
  TestWorld w;
  auto& rb = box_body(w, {0, 5, 0});
  w->time().set_time_scale(0);
  w.frames(300);
  EXPECT_EQ(rb.position(), (Vec3{0, 5, 0}));
  EXPECT_EQ(rb.velocity(), Vec3{});
}

TEST(PhysicsBody, OneStepPer1200FramesAtATimeScaleOfOneThousandth) {
  TestWorld w;
  auto& rb = box_body(w, {0, 5, 0});
  w->time().set_time_scale(0.001f);
  // Each step adds 9.81 * 0.02 to the falling speed, so dividing the speed by that counts the
  // steps taken; rounding absorbs float error.
  auto steps = [&] { return std::lround(-rb.velocity().y / (9.81f * 0.02f)); };
  // A step needs 0.02 s of game time, which is 20 s of real time at this scale, or 1200 frames of
  // 1/60 s. One frame fewer must not trigger it, so rounding in the accumulated time would show
  // here.
  w.frames(1199);
  EXPECT_EQ(steps(), 0);
  w.frames(1);
  EXPECT_EQ(steps(), 1);
  w.frames(1200);
  EXPECT_EQ(steps(), 2);
}

TEST(PhysicsBody, SameInputsGiveTheSameRun) {
  // Each run builds its own world, so equal results cannot come from shared state. The boxes are
  // stacked with sideways offsets of 0, 0.3 and 0.6 and the lowest is spun, so they collide, and a
  // small difference in order or rounding would spread through the pile.
  auto run = [] {
    TestWorld w;
    ground(w);
    std::vector<Rigidbody*> pile;
    for (int i = 0; i < 12; ++i)
      pile.push_back(&box_body(w, {0.3f * static_cast<float>(i % 3), 1 + 1.1f * static_cast<float>(i), 0}));
    pile[0]->add_torque({0, 3, 0}, ForceMode::Impulse);
    // Frames of 1/60 s do not line up with steps of 0.02 s, so the way leftover time is carried
    // between frames is part of what must repeat.
    w.frames(150, 1.0 / 60.0);
    std::vector<float> out;
    for (auto* rb : pile) {
      Vec3 p = rb->position();
      Quat q = rb->rotation();
      out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return out;
  };
  // The floats are compared exactly, without a tolerance, because the runs have to be identical
  // and not just close.
  EXPECT_EQ(run(), run());
}

TEST(PhysicsBody, LayersThatDoNotCollidePassThrough) {
  TestWorld w;
  ground(w).set_layer(9);
  auto& rb = box_body(w, {0, 1, 0});
  rb.game_object().set_layer(8);
  w->physics().set_layer_collision(8, 9, false);
  // The pair was set as (8, 9) and is read as (9, 8): the setting holds in both orders, and layer
  // 8 still collides with itself.
  EXPECT_FALSE(w->physics().layers_collide(9, 8));
  EXPECT_TRUE(w->physics().layers_collide(8, 8));
  // Fifty steps of free fall take the box about 5 units down from y = 1, well below the ground's
  // lower face at -1, so it must have passed through.
  w.frames(50, kStep);
  EXPECT_LT(rb.position().y, -1.f);
}

}  // namespace
