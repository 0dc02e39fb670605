// The bicycle stand-in: throttle, brake, active control and the follow camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "platform/bicycle/BicycleCamera.h"
#include "platform/bicycle/BicycleController.h"
#include "support/test_world.h"

using engine::Vec3;
using testing_support::TestWorld;

namespace {

// Puts the bicycle controller and its follow camera through simulated game time and checks the
// speed, position, lean and ground contact that result. Two fixtures build the scene: one hangs a
// bike without gravity in empty space with a chosen kind of body, the other sets a dynamic bike
// with gravity on a solid road. A test sets inputs on the controller, lets the test world run, and
// then reads the controller and the transform, so a value read before the world has run still
// shows the old state. Inputs persist between runs, and several tests rely on a throttle set
// earlier still being on.
enum class Body { None, Kinematic, Dynamic };

const char* name_of(Body b) {
  switch (b) {
    case Body::None: return "no body";
    case Body::Kinematic: return "kinematic body";
    case Body::Dynamic: return "dynamic body";
  }
  return "?";
}

// A bicycle facing +x (turned 90 degrees), so "forward" is its own axis, not the world's.
struct Ride {
  explicit Ride(Body b) {
    auto& o = w->create_object("bike");
    o.transform().set_rotation(engine::Quat::euler(0, 90, 0));
    if (b != Body::None) {
      auto& body = o.add_component<engine::Rigidbody>();
      body.use_gravity = false;
      body.set_kinematic(b == Body::Kinematic);
      o.add_component<engine::BoxCollider>();
    }
    bike = &o.add_component<platform::BicycleController>();
    // With these figures the bike reaches its limit after 5 / 4 = 1.25 s, brakes from it to a stop
    // in 5 / 10 = 0.5 s and loses 1 m/s per second when coasting. The run times and expected
    // speeds in the tests follow from them, so change both together.
    bike->forward_speed_limit = 5;
    bike->acceleration = 4;
    bike->brake_deceleration = 10;
    bike->coast_deceleration = 1;
    obj = &o;
  }
  Vec3 pos() const { return obj->transform().position(); }

  // The two pointers below refer to objects made in this world, so they are good only as long as
  // the fixture lives.
  TestWorld w;
  engine::GameObject* obj = nullptr;
  platform::BicycleController* bike = nullptr;
};

TEST(BicycleController, AcceleratesAlongItsForwardAxisToTheLimitAndBrakesToAStop) {
  // The same numbers must come out for all three set-ups, so the controller has to move a bare
  // transform as well as a kinematic or a dynamic body.
  for (Body b : {Body::None, Body::Kinematic, Body::Dynamic}) {
    SCOPED_TRACE(name_of(b));
    Ride r(b);
    r.bike->forward_acceleration = 1;
    r.w.run_for(1.0);
    EXPECT_NEAR(r.bike->speed, 4, 0.1f) << "4 m/s^2 at full throttle";
    r.w.run_for(2.0);
    EXPECT_FLOAT_EQ(r.bike->speed, 5) << "held at the limit";
    // 1.25 s of speeding up (3.125 m) then 1.75 s at 5 m/s.
    EXPECT_NEAR(r.pos().x, 11.875f, 0.3f);
    EXPECT_NEAR(r.pos().z, 0, 0.01f);
    EXPECT_NEAR(r.pos().y, 0, 0.01f);

    r.bike->brake = true;
    // A quarter of a second at 10 m/s^2 takes 2.5 off the limit of 5. The further second below
    // would lead to -7.5 if the speed were not held at zero.
    r.w.run_for(0.25);
    EXPECT_NEAR(r.bike->speed, 2.5f, 0.25f) << "braking at 10 m/s^2";
    r.w.run_for(1.0);
    EXPECT_EQ(r.bike->speed, 0) << "a stop, not a roll backwards";
    const Vec3 stopped = r.pos();
    // The throttle is still at 1 from the start of the test, so this second also shows that the
    // brake wins over it.
    r.w.run_for(1.0);
    EXPECT_TRUE(engine::near(r.pos(), stopped, 0.01f)) << "stays put while braked, throttle or not";
  }
}

TEST(BicycleController, IgnoresTheThrottleWithoutActiveControl) {
  Ride r(Body::Kinematic);
  r.bike->activeControl = false;
  r.bike->forward_acceleration = 1;
  r.w.run_for(1.0);
  EXPECT_EQ(r.bike->speed, 0);
  EXPECT_TRUE(engine::near(r.pos(), {}, 0.001f));

  // Handed back over, the same input drives it; taken away again, it only rolls out.
  r.bike->activeControl = true;
  r.w.run_for(1.0);
  ASSERT_NEAR(r.bike->speed, 4, 0.1f);
  r.bike->activeControl = false;
  // The throttle stays at 1 here. One second of coasting brings 4 down to 3, where an input that
  // still counted would have pushed the speed up to the limit.
  r.w.run_for(1.0);
  EXPECT_NEAR(r.bike->speed, 3, 0.1f) << "coasting at 1 m/s^2, never speeding up";
}

TEST(BicycleController, SettingTheSpeedTakesEffectAtOnce) {
  Ride r(Body::Dynamic);
  r.bike->forward_acceleration = 1;
  r.w.run_for(2.0);
  r.bike->forward_acceleration = 0;
  r.bike->speed = 0;
  r.bike->brake = true;
  // The reference position is taken after two frames, so what the old speed may still do in them
  // is not counted as drift.
  r.w.frames(2);
  const Vec3 held = r.pos();
  r.w.run_for(1.0);
  EXPECT_TRUE(engine::near(r.pos(), held, 0.01f)) << "the body keeps no speed of its own";
}

TEST(BicycleController, TakesNoStepsWhileTimeIsStopped) {
  Ride r(Body::Kinematic);
  r.bike->forward_acceleration = 1;
  // The throttle is on before time stops, so a step taken at scale 0 would show up as speed.
  r.w->time().set_time_scale(0);
  r.w.run_for(2.0);
  EXPECT_EQ(r.bike->speed, 0);
  EXPECT_TRUE(engine::near(r.pos(), {}, 0.001f));
  r.w->time().set_time_scale(1);
  r.w.run_for(0.5);
  EXPECT_GT(r.bike->speed, 0) << "and rides on when time runs again";
}

TEST(BicycleCamera, SettlesBehindItsTargetAndLooksAtIt) {
  TestWorld w;
  auto& target = w->create_object("bike");
  target.transform().set_rotation(engine::Quat::euler(0, 90, 0));  // facing +x
  auto& cam = w->create_object("cam").add_component<platform::BicycleCamera>();
  // The offset is in the target's own frame. With the target turned 90 degrees, 6 back along its z
  // becomes 6 along the world's -x, which gives {-6, 2, 0}. A look height of 0 aims at the
  // target's origin, so the view runs along {6, -2, 0}.
  cam.offset = {0, 2, -6};
  cam.look_height = 0;
  cam.follow_rate = 5;

  w.frames(10);
  EXPECT_TRUE(engine::near(cam.transform().position(), {}, 1e-4f)) << "no target: stays where it is";

  cam.target = target.ref();
  w.run_for(3.0);
  EXPECT_TRUE(engine::near(cam.transform().position(), {-6, 2, 0}, 0.01f)) << "6 m behind along -x, 2 up";
  const Vec3 view = cam.transform().forward();
  EXPECT_TRUE(engine::near(view, (Vec3{6, -2, 0}).normalized(), 0.01f));

  target.transform().set_position({100, 0, 0});
  // The camera starts near x = -6 and its new place is 100 - 6 = 94. One frame may close only part
  // of that gap, while snap() below closes it at once.
  w.frames(1);
  EXPECT_LT(cam.transform().position().x, 50) << "eases after a jump of the target";
  cam.snap();
  EXPECT_TRUE(engine::near(cam.transform().position(), {94, 2, 0}, 0.01f));
}

}  // namespace

// ---- ridden on a road: a dynamic body with gravity ---------------------------------

namespace {

// A road along +z (top at 0) and a bicycle on it as the bicycle levels build one: a
// wheel sphere it rolls on and a frame box above it.
struct Road {
  explicit Road(float length = 400) {
    auto& road = w->create_object("road");
    // The box is 0.5 thick, so a centre at -0.25 puts its top at 0. The shift along z leaves 10 m
    // of road behind the start: a length of 400 runs from -10 to 390.
    road.transform().set_position({0, -0.25f, length / 2 - 10});
    road.add_component<engine::BoxCollider>().size = {20, 0.5f, length};
    auto& o = w->create_object("bike");
    o.transform().set_position({0, 0.05f, 0});
    auto& body = o.add_component<engine::Rigidbody>();
    body.mass = 80;
    auto& wheel = o.add_component<engine::SphereCollider>();
    wheel.radius = 0.35f;
    // Centre height equals radius, so the wheel's lowest point is the bike's origin. That is why
    // the tests read a height near 0 as standing on the road.
    wheel.center = {0, 0.35f, 0};
    auto& frame = o.add_component<engine::BoxCollider>();
    frame.size = {0.5f, 1, 1.3f};
    // The frame box spans heights 0.7 to 1.7, so an upright bike touches a flat road with its
    // wheel sphere alone.
    frame.center = {0, 1.2f, 0};
    auto& lean = w->create_object("Lean", &o);
    bike = &o.add_component<platform::BicycleController>();
    bike->forward_speed_limit = 12;
    bike->acceleration = 5;
    bike->lean_pivot = lean.ref();
    obj = &o;
  }
  // Builds a slope whose top surface starts at about height 0 near `z` and rises towards +z. A
  // length of 8 at 15 degrees puts the lip at 8 * sin 15 = 2.07 high, at about z + 7.7.
  void ramp(float z, float length, float degrees) {
    auto& r = w->create_object("ramp");
    const float s = std::sin(degrees * 3.14159265f / 180), c = std::cos(degrees * 3.14159265f / 180);
    // Half the slope length gives the middle of the surface. The 0.25 * c then lowers the centre
    // by half the box's thickness, measured along the tilted normal, so the top face and not the
    // middle of the box meets the road.
    r.transform().set_position({0, length / 2 * s - 0.25f * c, z + length / 2 * c});
    r.transform().set_euler_angles({-degrees, 0, 0});
    r.add_component<engine::BoxCollider>().size = {20, 0.5f, length};
  }
  Vec3 pos() const { return obj->transform().position(); }
  Vec3 up() const { return obj->transform().up(); }

  TestWorld w;
  engine::GameObject* obj = nullptr;
  platform::BicycleController* bike = nullptr;
};

}  // namespace

TEST(BicycleController, RidesAStraightRoadUprightWithoutFallingOver) {
  Road r;
  r.bike->hold(platform::DriveControl::Gas, 1);
  // Reaching 12 m/s at 5 m/s^2 takes 2.4 s and 14.4 m, and the other 5.6 s add about 67 m. The
  // check for 60 m leaves room for losses on the road.
  r.w.run_for(8);
  EXPECT_NEAR(r.bike->speed, 12, 0.01f);
  EXPECT_GT(r.pos().z, 60);
  EXPECT_NEAR(r.pos().x, 0, 0.05f) << "straight on";
  EXPECT_NEAR(r.pos().y, 0, 0.1f) << "on its wheel, on the road";
  EXPECT_GT(r.up().y, 0.999f) << "upright";
  EXPECT_TRUE(r.bike->grounded());
  // Holds last until they are changed, so the gas is let go before the brake goes on.
  r.bike->release_all();
  r.bike->hold(platform::DriveControl::Brake, 1);
  r.w.run_for(2);
  EXPECT_EQ(r.bike->speed, 0);
  EXPECT_GT(r.up().y, 0.999f) << "still upright at a stop";
}

TEST(BicycleController, SteersIntoATurnAndLeansIntoIt) {
  for (float steer : {1.f, -1.f}) {
    SCOPED_TRACE(steer);
    Road r;
    r.bike->hold(platform::DriveControl::Gas, 1);
    r.w.run_for(2);
    r.bike->hold(platform::DriveControl::Steer, steer);
    r.w.run_for(1);
    const Vec3 f = r.obj->transform().forward();
    // About 75 degrees a second at full steer.
    const float heading = std::atan2(f.x, f.z) * 180 / 3.14159265f;
    EXPECT_NEAR(heading, 75 * steer, 8);
    // Multiplying by the steer sign lets one bound serve both directions: a left turn has a
    // negative x and a negative steer.
    EXPECT_GT(r.pos().x * steer, 1) << "it went that way";
    EXPECT_GT(r.bike->lean * steer, 20) << "leaning in";
    EXPECT_GT(r.up().y, 0.999f) << "the body itself stays upright; the lean is the model's";
    r.bike->hold(platform::DriveControl::Steer, 0);
    r.w.run_for(1);
    EXPECT_NEAR(r.bike->lean, 0, 1);
  }
}

TEST(BicycleController, ClimbsARampFliesOffItsLipAndLandsOnItsWheels) {
  Road r;
  r.ramp(40, 8, 15);
  r.bike->hold(platform::DriveControl::Gas, 1);
  bool flew = false;
  float highest = 0;
  // Single frames, because a short flight and its highest point would be missed by looking only at
  // the end of a longer run.
  for (int i = 0; i < 60 * 8; ++i) {
    r.w.frames(1);
    // The lip is at about z = 47.7. The bound at 47 keeps a hop at the foot of the ramp from
    // counting as the flight.
    if (!r.bike->grounded() && r.pos().z > 47) flew = true;
    highest = std::max(highest, r.pos().y);
  }
  EXPECT_TRUE(flew) << "off the lip";
  EXPECT_GT(highest, 2.12f) << "higher than the lip (2.07)";
  EXPECT_TRUE(r.bike->grounded()) << "back on the road";
  EXPECT_NEAR(r.pos().y, 0, 0.1f);
  EXPECT_GT(r.up().y, 0.99f) << "level again after the landing";
  EXPECT_GT(r.bike->speed, 5) << "riding on";
}

TEST(BicycleController, StopsAgainstAWallInsteadOfPedallingOnThroughIt) {
  Road r;
  auto& wall = r.w->create_object("wall");
  wall.transform().set_position({0, 1, 20});
  wall.add_component<engine::BoxCollider>().size = {20, 2, 1};
  r.bike->hold(platform::DriveControl::Gas, 1);
  r.w.run_for(6);
  // The wall's near face is at 20 - 0.5 = 19.5 and the frame reaches 0.65 ahead of the origin, so
  // a bike held by the wall stays well short of this bound.
  EXPECT_LT(r.pos().z, 19.6f);
  // The gas is still held, and six seconds on a free road would give the full 12. The reported
  // speed therefore has to follow what the body really does.
  EXPECT_LT(r.bike->speed, 1.5f) << "the wall stopped it";
}
