// The bicycle stand-in: throttle, brake, active control and the follow camera.
#include <gtest/gtest.h>

#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "platform/bicycle/BicycleCamera.h"
#include "platform/bicycle/BicycleController.h"
#include "support/test_world.h"

using engine::Vec3;
using testing_support::TestWorld;

namespace {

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
    bike->forward_speed_limit = 5;
    bike->acceleration = 4;
    bike->brake_deceleration = 10;
    bike->coast_deceleration = 1;
    obj = &o;
  }
  Vec3 pos() const { return obj->transform().position(); }

  TestWorld w;
  engine::GameObject* obj = nullptr;
  platform::BicycleController* bike = nullptr;
};

TEST(BicycleController, AcceleratesAlongItsForwardAxisToTheLimitAndBrakesToAStop) {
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
    r.w.run_for(0.25);
    EXPECT_NEAR(r.bike->speed, 2.5f, 0.25f) << "braking at 10 m/s^2";
    r.w.run_for(1.0);
    EXPECT_EQ(r.bike->speed, 0) << "a stop, not a roll backwards";
    const Vec3 stopped = r.pos();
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
  r.w.frames(2);
  const Vec3 held = r.pos();
  r.w.run_for(1.0);
  EXPECT_TRUE(engine::near(r.pos(), held, 0.01f)) << "the body keeps no speed of its own";
}

TEST(BicycleController, TakesNoStepsWhileTimeIsStopped) {
  Ride r(Body::Kinematic);
  r.bike->forward_acceleration = 1;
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
  w.frames(1);
  EXPECT_LT(cam.transform().position().x, 50) << "eases after a jump of the target";
  cam.snap();
  EXPECT_TRUE(engine::near(cam.transform().position(), {94, 2, 0}, 0.01f));
}

}  // namespace
