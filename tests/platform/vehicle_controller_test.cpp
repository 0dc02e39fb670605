// The car's drive, built as the car levels build it: on a flat road, round a corner,
// over ramps and jumps, and through the game's own overrides of its inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"
#include "support/test_car.h"
#include "support/test_world.h"

using engine::Vec3;
using platform::DriveControl;
using platform::VehicleController;
using testing_support::TestWorld;

namespace {

// Drives a complete test car on solid roads and ramps and checks its speed, wheel contact,
// attitude and path. The track fixture builds road and car; a test lets the springs settle, holds
// controls, and steps the world frame by frame, often correcting gas or steering before each
// frame. Held controls are copied onto the controller's inputs every frame, and helper components
// can then change those inputs or push the body in their own physics step. Holds stay on until
// changed, which many tests depend on. Some tests also print measured figures, which play no part
// in passing.
constexpr int kFps = 60;

// Game code that overrides the inputs in its own physics step, as the air control does.
class StepOverride : public engine::Behaviour {
 public:
  std::function<void(VehicleController&)> each_step;
  VehicleController* drive = nullptr;
  void fixed_update() override {
    // Does nothing with an empty function or no controller, so the component can be attached for a
    // case that overrides nothing.
    if (each_step && drive) each_step(*drive);
  }
};

// The track component's grip and downforce on the ground, at its default strengths.
class TrackGrip : public engine::Behaviour {
 public:
  // Needs a Rigidbody on the same object. Both forces grow with speed and with the step length: at
  // a step of 0.02 s, 1 m/s of sideways slip gives 2800 against the slip, and 10 m/s forwards
  // gives 11000 downwards.
  void fixed_update() override {
    auto* body = get_component<engine::Rigidbody>();
    const engine::Transform& t = transform();
    const float dt = world().time().fixed_delta_time();
    const Vec3 v = body->velocity();
    const float x_vel = engine::dot(v, t.right());
    const float z_vel = engine::dot(v, t.forward());
    body->add_force(t.right() * (x_vel * 1000 * -140 * dt));
    // Presses along the car's own down direction, so on a slope it pushes into the slope. The
    // absolute value makes reversing press down too.
    body->add_force(t.up() * (-55000 * std::fabs(z_vel) * dt));
  }
};

struct Track {
  explicit Track(Vec3 start = {0, 0, -150}, Vec3 road_centre = {0, 0, 150}, float road_length = 900,
                 float road_width = 60) {
    // The helper takes width before length, the other way round from this constructor. Both are
    // floats, so a swap would compile. The defaults give a road from z = -300 to 600, with the car
    // starting at -150 and 750 m ahead of it.
    testing_support::make_test_road(w.world(), road_centre, road_width, road_length);
    car = &testing_support::make_test_car(w.world(), start);
    drive = &testing_support::test_car_drive(*car);
    body = car->get_component<engine::Rigidbody>();
  }
  // Half a second for the car to come to rest on its springs; a test that measured earlier would
  // pick up that movement.
  void settle() { w.frames(30); }
  void frame() { w.frames(1); }
  Vec3 pos() const { return car->transform().position(); }
  float up_y() const { return car->transform().up().y; }
  // Gas up or down towards `kmh`, one frame.
  void cruise(float kmh) { drive->hold(DriveControl::Gas, std::clamp((kmh - drive->speed) * 0.25f, 0.f, 1.f)); }
  // Frames until `done`, at most `seconds`; false on timeout.
  bool until(const std::function<bool()>& done, float seconds, const std::function<void()>& each = {}) {
    // Five seconds are at most 300 frames. The condition is looked at before each frame, so one
    // that already holds costs no time.
    for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) {
      if (done()) return true;
      // Runs before the frame, so controls it sets are in force during that same frame.
      if (each) each();
      frame();
    }
    // Looks once more, so a condition met by the very last frame is not reported as a timeout.
    return done();
  }
  StepOverride& override_steps(std::function<void(VehicleController&)> fn) {
    auto& o = car->add_component<StepOverride>();
    o.drive = drive;
    o.each_step = std::move(fn);
    return o;
  }

  // Car, controller and body below are plain pointers into this world. Once a test destroys one of
  // them, its pointer must not be used.
  TestWorld w;
  engine::GameObject* car = nullptr;
  VehicleController* drive = nullptr;
  engine::Rigidbody* body = nullptr;
};

// Holds full gas and counts frames until the speed is reached, to the nearest 1/60 s. The gas is
// still held on return, so a test that wants to coast or brake has to let go itself. On a timeout
// the result is the limit, 20 s by default, and the caller has to notice that.
float seconds_to(Track& t, float kmh, float limit = 20) {
  int frames = 0;
  t.drive->hold(DriveControl::Gas, 1);
  while (t.drive->speed < kmh && frames < limit * kFps) {
    t.frame();
    ++frames;
  }
  return static_cast<float>(frames) / kFps;
}

TEST(VehicleController, StandsOnItsFourWheelsAtRest) {
  Track t;
  t.settle();
  EXPECT_EQ(t.drive->wheels_grounded(), 4);
  EXPECT_NEAR(t.pos().y, testing_support::TestCarLayout::kRideHeight, 0.03f) << "the springs carry the car";
  EXPECT_GT(t.up_y(), 0.999f);
  t.w.run_for(3);
  // The car started at z = -150, so the sum is how far it has crept.
  EXPECT_LT(std::fabs(t.pos().z + 150), 0.05f) << "a car without inputs stays put";
  EXPECT_FLOAT_EQ(t.drive->speed, 0.f);
  EXPECT_EQ(t.drive->wheels_grounded(), 4);
  t.drive->hold(DriveControl::Gas, 1);
  t.w.run_for(1);
  EXPECT_GT(t.drive->speed, 5.f);
}

TEST(VehicleController, AKinematicCarStillFeelsTheGroundButIsNotDriven) {
  Track t;
  t.settle();
  // Made kinematic after settling, so the wheels are within reach of the road and can go on
  // reporting contact while the gas has no effect.
  t.body->set_kinematic(true);
  const Vec3 at = t.pos();
  t.drive->hold(DriveControl::Gas, 1);
  t.w.run_for(1);
  EXPECT_TRUE(engine::near(t.pos(), at, 1e-4f));
  EXPECT_EQ(t.drive->wheels_grounded(), 4);
  t.body->set_kinematic(false);
  // The gas has been held all along, so the car must pull away without a new hold.
  t.w.run_for(1);
  EXPECT_GT(t.drive->speed, 5.f);
}

TEST(VehicleController, ReachesSixtyInAFewSecondsAndTopsOutJustUnderMaxspeed) {
  Track t;
  t.settle();
  const float to_60 = seconds_to(t, 60);
  std::printf("[ figures  ] 0-60 km/h in %.2f s\n", to_60);
  EXPECT_GT(to_60, 2.5f);
  EXPECT_LT(to_60, 5.5f);
  // The gas is still on from the timing above, so this goes on accelerating towards the top speed.
  t.w.run_for(16);
  std::printf("[ figures  ] top speed %.1f km/h (maxspeed %.0f)\n", t.drive->speed, t.drive->maxspeed);
  EXPECT_GT(t.drive->speed, t.drive->maxspeed - 5);
  EXPECT_LE(t.drive->speed, t.drive->maxspeed + 0.5f);
  EXPECT_EQ(t.drive->wheels_grounded(), 4) << "flat out on a flat road, no skipping";
  EXPECT_LT(std::fabs(t.pos().x), 0.5f) << "straight ahead";
  EXPECT_EQ(t.drive->direction, 1);
}

TEST(VehicleController, NitroPullsHarder) {
  // Two separate worlds with the same set-up, so the nitro is the only difference between the
  // runs.
  Track plain, nitro;
  for (Track* t : {&plain, &nitro}) t->settle();
  auto& button = nitro.w->create_object("NOS").add_component<platform::DriveButton>();
  nitro.drive->NOSButton = button;
  nitro.drive->hold(DriveControl::Nitro, 1);
  // Holding nitro must show as a press on the assigned button. Without it the comparison below
  // would time two plain cars.
  ASSERT_TRUE(button.pressed);
  const float with = seconds_to(nitro, 60), without = seconds_to(plain, 60);
  // At least a quarter quicker: a plain time of 4 s would need less than 3 s with nitro.
  EXPECT_LT(with, without * 0.75f) << with << " s with nitro, " << without << " s without";
}

TEST(VehicleController, BrakesToAStopThenReversesWhileTheBrakeIsHeld) {
  Track t;
  t.settle();
  ASSERT_LT(seconds_to(t, 80), 10.f);
  // The timing run left the gas on; it has to be off for a clean braking distance.
  t.drive->hold(DriveControl::Gas, 0);
  t.drive->hold(DriveControl::Brake, 1);
  const float from = t.pos().z;
  // Uses the signed speed. `speed` has no sign and would hide the change from stopping to rolling
  // back.
  ASSERT_TRUE(t.until([&] { return t.drive->forward_speed_kmh() < 0.5f; }, 5)) << "stops";
  const float distance = t.pos().z - from;
  std::printf("[ figures  ] 80-0 km/h in %.1f m\n", distance);
  EXPECT_LT(distance, 45.f);
  EXPECT_GT(t.up_y(), 0.98f);
  EXPECT_LT(std::fabs(t.pos().x), 0.5f) << "brakes in a straight line";

  // The brake is still held. Once the car has stopped, that same hold must select reverse.
  t.w.run_for(3);
  EXPECT_EQ(t.drive->direction, -1);
  EXPECT_LT(t.drive->forward_speed_kmh(), -5.f) << "rolls backwards";
  EXPECT_GT(t.drive->speed, 5.f) << "the speed reads without sign";
  t.w.run_for(6);
  // Nine seconds of reversing in all, enough to run into the reverse limit, which is separate from
  // the forward one.
  EXPECT_LE(t.drive->speed, t.drive->maxReverseSpeed + 0.5f);

  t.drive->hold(DriveControl::Brake, 0);
  t.drive->hold(DriveControl::Gas, 1);
  ASSERT_TRUE(t.until([&] { return t.drive->forward_speed_kmh() > 5; }, 6)) << "gas stops the reverse and drives on";
  EXPECT_EQ(t.drive->direction, 1);
}

TEST(VehicleController, ReleasedCarRollsOutToAStop) {
  Track t;
  t.settle();
  seconds_to(t, 60);
  t.drive->hold(DriveControl::Gas, 0);
  t.w.run_for(2);
  // Two seconds of rolling may cost between 5 and 20 km/h; more than that would be braking.
  EXPECT_LT(t.drive->speed, 55.f);
  EXPECT_GT(t.drive->speed, 40.f) << "rolls out, does not brake";
  const double released = t.w->time().time();
  ASSERT_TRUE(t.until([&] { return t.drive->speed < 0.2f; }, 25));
  // The clock was read after the first two seconds of rolling, so they are added back.
  std::printf("[ figures  ] rolls out from 60 km/h in %.1f s\n", t.w->time().time() - released + 2);
  EXPECT_EQ(t.drive->direction, 1) << "coasting never selects reverse";
  const float z = t.pos().z;
  t.w.run_for(3);
  EXPECT_NEAR(t.pos().z, z, 0.05f);
}

// What game code does to the inputs in its own physics step counts in that step,
// although the hold is copied over them every frame.
struct OverrideCase {
  const char* name;
  // The held value, which reaches the gas input every frame. A function that sets the gas in the
  // step works on top of it.
  float hold_gas;
  std::function<void(VehicleController&)> each_step;
  // Whether the car is driven: above 15 km/h after three seconds, or below 1.
  bool moves;
};

TEST(VehicleController, InputsSetInThePhysicsStepCount) {
  const OverrideCase cases[] = {
      {"gas set in the step drives", 0, [](VehicleController& c) { c.gasInput = 1; }, true},
      {"clutch 1 gives no drive", 1, [](VehicleController& c) { c.clutchInput = 1; }, false},
      {"clutch half still drives", 1, [](VehicleController& c) { c.clutchInput = 0.5f; }, true},
      {"cut gas with the gas held gives no drive", 1, [](VehicleController& c) { c.cutGas = true; }, false},
      {"gas held, nothing overridden", 1, nullptr, true},
  };
  for (const OverrideCase& k : cases) {
    SCOPED_TRACE(k.name);
    Track t;
    t.settle();
    t.override_steps(k.each_step);
    t.drive->hold(DriveControl::Gas, k.hold_gas);
    t.w.run_for(3);
    if (k.moves)
      EXPECT_GT(t.drive->speed, 15.f);
    else
      EXPECT_LT(t.drive->speed, 1.f);
  }
}

TEST(VehicleController, AClutchLeftOutEngagesAgainAtTheNextFrame) {
  Track t;
  t.settle();
  t.drive->clutchInput = 1;  // left out by game code that has stopped caring
  t.drive->hold(DriveControl::Gas, 1);
  t.w.run_for(3);
  // The clutch was set once and from outside a physics step. The next frame's copy of the holds
  // must bring it back to 0, unlike a value that is set again in every step.
  EXPECT_EQ(t.drive->clutchInput, 0);
  EXPECT_GT(t.drive->speed, 15.f) << "the gas drives again";
}

TEST(VehicleController, CutGasHoldsUntilTheGasIsReleased) {
  Track t;
  t.settle();
  seconds_to(t, 50);
  t.drive->cutGas = true;
  // The gas is still held from the run to 50, and that is what keeps the cut in place.
  t.w.run_for(2);
  EXPECT_TRUE(t.drive->cutGas);
  EXPECT_LT(t.drive->speed, 50.f) << "no drive while cut";
  t.drive->hold(DriveControl::Gas, 0);
  t.w.run_for(0.05);  // at least one physics step
  EXPECT_FALSE(t.drive->cutGas) << "cleared once the gas is off";
  const float before = t.drive->speed;
  t.drive->hold(DriveControl::Gas, 1);
  t.w.run_for(1);
  EXPECT_GT(t.drive->speed, before + 5);
}

TEST(VehicleController, CanControlOffLeavesTheInputsAsSet) {
  Track t;
  t.settle();
  t.drive->canControl = false;
  t.drive->hold(DriveControl::Gas, 1);
  t.drive->steerInput = 0.5f;
  t.w.run_for(1);
  // The hold is remembered but not passed on, so the gas input keeps its old 0 and the steering
  // keeps the value written by hand.
  EXPECT_FLOAT_EQ(t.drive->gasInput, 0.f);
  EXPECT_FLOAT_EQ(t.drive->steerInput, 0.5f);
  EXPECT_LT(t.drive->speed, 0.5f);
  t.drive->canControl = true;
  t.frame();
  EXPECT_FLOAT_EQ(t.drive->gasInput, 1.f);
  // Once control is back, one frame copies all holds. Steering was never held, so the hand-set 0.5
  // is replaced by 0.
  EXPECT_FLOAT_EQ(t.drive->steerInput, 0.f);
}

// Signed angle (radians) from a to b about the world up axis, positive to the right.
float turn_to(Vec3 a, Vec3 b) { return std::atan2(engine::cross(a, b).y, engine::dot(a, b)); }

TEST(VehicleController, HoldsAFifteenMetreCornerAtFortyWithoutRollingOver) {
  // The centre is 15 m to the right of the start, so the car begins on the circle and already
  // faces along it.
  const Vec3 centre{15, 0, 0};
  Track t({0, 0, 0}, centre, 80, 80);
  t.settle();
  float heading_turned = 0, worst_up = 1, worst_radius = 0, slowest = 1e9f, fastest = 0;
  int least_grounded = 4;
  Vec3 last_forward = t.car->transform().forward();
  for (int i = 0; i < 22 * kFps; ++i) {
    const Vec3 p = t.pos();
    // From the centre to the car, flattened to the ground. At the start it is {-15, 0, 0}, which
    // makes the tangent below {0, 0, 1}, the car's own heading. The lower bound of 0.01 avoids a
    // division by zero at the centre.
    Vec3 r{p.x - centre.x, 0, p.z - centre.z};
    const float radius = r.length();
    const Vec3 tangent = Vec3{r.z, 0, -r.x} / std::max(radius, 0.01f);  // clockwise: turning right
    // Leans the wanted direction inwards when the car is too far out, and outwards when too close.
    // At 16 m the pull is 0.3, about 17 degrees inwards; from about 16.7 m on it stays at 0.5, so
    // the car is never told to head straight for the centre.
    const Vec3 want = (tangent - r / std::max(radius, 0.01f) * std::clamp((radius - 15) * 0.3f, -0.5f, 0.5f)).normalized();
    Vec3 f = t.car->transform().forward();
    f.y = 0;
    // A steady 0.4 for the turn plus 2 per radian of error: 0.1 rad off to the left gives 0.6. The
    // clamp keeps it within full lock.
    t.drive->hold(DriveControl::Steer, std::clamp(0.4f + 2 * turn_to(f.normalized(), want), -1.f, 1.f));
    t.cruise(40);
    t.frame();
    const Vec3 now = t.car->transform().forward();
    // Adds up small turns from frame to frame, because a single angle between two directions wraps
    // at half a turn and could not show two full ones.
    heading_turned += turn_to(last_forward, now);
    last_forward = now;
    worst_up = std::min(worst_up, t.up_y());
    // The first six seconds are for gaining speed and finding the line; only the tilt and the
    // total turn are taken over the whole run.
    if (i > 6 * kFps) {
      worst_radius = std::max(worst_radius, std::fabs(radius - 15));
      slowest = std::min(slowest, t.drive->speed);
      fastest = std::max(fastest, t.drive->speed);
      least_grounded = std::min(least_grounded, t.drive->wheels_grounded());
    }
  }
  std::printf("[ figures  ] 15 m corner: radius within %.2f m, %.1f-%.1f km/h, lowest up %.3f\n", worst_radius, slowest,
              fastest, worst_up);
  // Twice 2 pi. At 40 km/h, or 11.1 m/s, 22 s cover about 244 m, some 2.6 rounds of the 94 m
  // circle, so there is room for the slow start.
  EXPECT_GT(heading_turned, 2 * 2 * 3.14159f) << "two full turns to the right";
  EXPECT_LT(worst_radius, 2.f);
  EXPECT_GT(slowest, 34.f);
  EXPECT_LT(fastest, 46.f);
  EXPECT_GT(worst_up, 0.95f) << "leans, never rolls";
  EXPECT_EQ(least_grounded, 4);
}

TEST(VehicleController, SteersLeftAndRightWithLessLockAtSpeed) {
  for (float steer : {-1.f, 1.f}) {
    SCOPED_TRACE(steer);
    Track t({0, 0, 0}, {0, 0, 0}, 200, 200);
    t.settle();
    t.drive->hold(DriveControl::Steer, steer);
    // The steering hold stays on while the gas is trimmed, so the car is already circling when its
    // lock is measured.
    t.until([&] { return t.drive->speed >= 20; }, 10, [&] { t.cruise(20); });
    t.w.run_for(1);
    EXPECT_GT(t.pos().x * steer, 0.5f) << "turns towards the steering";
    // The wheel's right axis shows its steering (its rolling turns about that axis).
    auto& front = *t.drive->FrontLeftWheelCollider;
    const float lock_slow = std::fabs(turn_to(t.car->transform().right(), front.transform().right()));
    t.until([&] { return t.drive->speed >= 100; }, 20, [&] {
      // Only a slight steer while gaining speed, so that the car can reach 100; full lock comes
      // back just before the second measurement.
      t.drive->hold(DriveControl::Steer, steer * 0.05f);
      t.cruise(100);
    });
    t.drive->hold(DriveControl::Steer, steer);
    t.w.run_for(0.5);
    const float lock_fast = std::fabs(turn_to(t.car->transform().right(), front.transform().right()));
    std::printf("[ figures  ] full lock %.1f deg at 20 km/h, %.1f deg at 100 km/h\n", lock_slow * 57.3f, lock_fast * 57.3f);
    EXPECT_GT(lock_slow, lock_fast * 1.5f) << "the wheel object shows the steering angle";
    EXPECT_GT(t.up_y(), 0.85f) << "full lock at 100 km/h slides, it does not roll over";
  }
}

TEST(VehicleController, DownforceOfTheTrackDoesNotBottomTheSprings) {
  Track t;
  t.car->add_component<TrackGrip>();
  t.settle();
  float lowest = 1;
  const float to_60 = seconds_to(t, 60);
  // Full gas is still held from the timing above, so the downforce keeps growing with the speed
  // while the lowest point is recorded.
  for (int i = 0; i < 15 * kFps; ++i) {
    t.frame();
    lowest = std::min(lowest, t.pos().y);
  }
  std::printf("[ figures  ] with the track's downforce: 0-60 %.2f s, %.1f km/h, lowest ride %.3f m\n", to_60,
              t.drive->speed, lowest);
  EXPECT_GT(t.drive->speed, 140.f);
  // At 0.12 the floor would be just 0.02 above the road.
  EXPECT_GT(lowest, 0.12f) << "the body never scrapes (its floor sits 0.1 below the origin)";
  EXPECT_EQ(t.drive->wheels_grounded(), 4);
}

// A jump: a ramp up at 15 degrees hit at 80 km/h, then the flat road or a landing ramp.
struct JumpCase {
  const char* name;
  float ramp_length;
  bool landing_ramp;
};

TEST(VehicleController, JumpsARampAtEightyLandsAndDrivesOn) {
  const JumpCase cases[] = {
      {"onto the road", 12, false},
      {"onto a landing ramp", 24, true},
  };
  for (const JumpCase& k : cases) {
    SCOPED_TRACE(k.name);
    Track t;
    const Vec3 foot{0, 0, 0};
    testing_support::make_test_ramp(t.w.world(), foot, 15, k.ramp_length);
    const Vec3 top = testing_support::test_ramp_top(foot, 15, k.ramp_length);
    // The landing slope starts 14 m beyond the top of the first ramp and at the same height, then
    // runs down at 10 degrees.
    if (k.landing_ramp) testing_support::make_test_ramp(t.w.world(), top + Vec3{0, 0, 14}, -10, 45);
    t.settle();
    // From -150 to -30 is 120 m of run-up, which leaves 30 m of flat road to settle at 80 before
    // the foot at z = 0.
    ASSERT_TRUE(t.until([&] { return t.pos().z > -30; }, 20, [&] { t.cruise(80); }));
    EXPECT_NEAR(t.drive->speed, 80, 4);
    const float at_foot = t.drive->speed;
    ASSERT_TRUE(t.until([&] { return t.drive->wheels_grounded() == 0; }, 5, [&] { t.cruise(80); })) << "takes off";
    const float off_z = t.pos().z, off_speed = t.drive->speed;
    EXPECT_GT(off_z, top.z - 3) << "climbed the whole ramp";
    float highest = 0, worst_up = 1;
    // The controls are left alone in the air, so the last gas hold stays on and the attitude is
    // the car's own doing.
    ASSERT_TRUE(t.until([&] { return t.drive->wheels_grounded() > 0; }, 5, [&] {
      highest = std::max(highest, t.pos().y);
      worst_up = std::min(worst_up, t.up_y());
    })) << "lands";
    const float jump = t.pos().z - off_z;
    std::printf("[ figures  ] jump %s: %.1f km/h at the foot, %.1f at take-off, %.1f m long, %.1f m high\n", k.name,
                at_foot, off_speed, jump, highest);
    EXPECT_GT(jump, 10.f);
    if (k.landing_ramp) {
      // Where the landing slope runs out: from the height of the top, 10 degrees down need height
      // / tan 10 of ground. A top 6 m high would meet the road 34 m after the slope begins.
      const float meets_road = top.z + 14 + top.y / std::tan(10 * 3.14159f / 180);
      EXPECT_LT(t.pos().z, meets_road - 1) << "touches down on the landing ramp, not the road beyond";
    }
    EXPECT_GT(worst_up, 0.7f) << "flies without tumbling";
    float after_up = 1;
    // The condition never holds, so this simply runs the whole three seconds with the cruise
    // control on; the false it returns is expected.
    t.until([] { return false; }, 3, [&] {
      t.cruise(80);
      after_up = std::min(after_up, t.up_y());
    });
    EXPECT_GT(after_up, 0.8f) << "does not flip on landing";
    EXPECT_EQ(t.drive->wheels_grounded(), 4);
    EXPECT_GT(t.up_y(), 0.98f);
    EXPECT_GT(t.drive->speed, 50.f) << "keeps driving";
    EXPECT_LT(std::fabs(t.pos().x), 3.f);
  }
}

TEST(VehicleController, WheelsReportGroundContact) {
  Track t;
  t.settle();
  // Counts contact from the wheels' own flags, to be compared with the controller's total, which
  // must agree on the ground and in the air.
  auto wheel_flags = [&] {
    int n = 0;
    for (auto* w : {t.drive->FrontLeftWheelCollider.get(), t.drive->FrontRightWheelCollider.get(),
                    t.drive->RearLeftWheelCollider.get(), t.drive->RearRightWheelCollider.get()})
      n += w->isGrounded() ? 1 : 0;
    return n;
  };
  // Height of the wheel object relative to its parent: 0 is the hanging position and a positive
  // value means the spring is pressed in.
  auto wheel_y = [&] { return t.drive->FrontLeftWheelCollider->transform().local_position().y; };
  EXPECT_EQ(t.drive->wheels_grounded(), 4);
  EXPECT_EQ(wheel_flags(), 4);
  EXPECT_NEAR(wheel_y(), 0.035f, 0.02f) << "the loaded spring lifts the wheel a little";
  // Lifts the whole car 10 m without touching its wheels, which therefore have to notice the lost
  // contact by themselves.
  t.car->transform().set_position(t.pos() + Vec3{0, 10, 0});
  t.frame();
  t.frame();
  EXPECT_EQ(t.drive->wheels_grounded(), 0);
  EXPECT_EQ(wheel_flags(), 0);
  EXPECT_NEAR(wheel_y(), 0.f, 1e-4f) << "in the air it hangs where it was put";
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(t.drive->wheel_grounded(i));
  // Indices run from 0 to 3; one past the end must answer false.
  EXPECT_FALSE(t.drive->wheel_grounded(4)) << "no fifth wheel";
  ASSERT_TRUE(t.until([&] { return t.drive->wheels_grounded() == 4; }, 3)) << "lands";
  EXPECT_EQ(wheel_flags(), 4);
}

TEST(VehicleController, StandsStillAtTimeScaleZero) {
  Track t;
  t.settle();
  seconds_to(t, 30);
  const Vec3 at = t.pos();
  const float speed = t.drive->speed;
  t.w->time().set_time_scale(0);
  t.w.run_for(2);
  EXPECT_TRUE(engine::near(t.pos(), at, 1e-5f));
  // The speed is kept, not cleared, so the car can go on from it when time runs again.
  EXPECT_FLOAT_EQ(t.drive->speed, speed);
  t.w->time().set_time_scale(1);
  t.w.run_for(0.5);
  // At 30 km/h half a second covers about 4.2 m, and the gas is still on, so 3 m is a cautious
  // bound.
  EXPECT_GT(t.pos().z, at.z + 3);
}

// Every way a car leaves play; the world must carry on, and a car that comes back drives.
struct LeaveCase {
  const char* name;
  std::function<void(Track&)> leave;
  std::function<void(Track&)> come_back;  // empty: gone for good
};

TEST(VehicleController, LeavesTheWorldCleanly) {
  const LeaveCase cases[] = {
      {"controller disabled", [](Track& t) { t.drive->set_enabled(false); },
       [](Track& t) { t.drive->set_enabled(true); }},
      {"car deactivated", [](Track& t) { t.car->set_active(false); }, [](Track& t) { t.car->set_active(true); }},
      {"body disabled", [](Track& t) { t.body->set_enabled(false); }, [](Track& t) { t.body->set_enabled(true); }},
      {"car destroyed", [](Track& t) { t.w->destroy(*t.car); }, nullptr},
      {"controller destroyed", [](Track& t) { t.w->destroy(*t.drive); }, nullptr},
      {"body destroyed", [](Track& t) { t.w->destroy(*t.body); }, nullptr},
  };
  for (const LeaveCase& k : cases) {
    SCOPED_TRACE(k.name);
    Track t;
    t.settle();
    // The car leaves while moving and with the gas held, the harder case for whatever has to be
    // let go.
    seconds_to(t, 20);
    k.leave(t);
    t.w.run_for(1);
    // For the destroyed cases, getting through the second above is the whole check. The fixture's
    // pointers may refer to something that is gone, so nothing is read through them.
    if (!k.come_back) continue;
    EXPECT_EQ(t.drive->wheels_grounded(), 0) << "out of play, touching nothing";
    k.come_back(t);
    // Held anew, so the test does not depend on a hold outlasting the absence.
    t.drive->hold(DriveControl::Gas, 1);
    t.w.run_for(2);
    EXPECT_EQ(t.drive->wheels_grounded(), 4);
    EXPECT_GT(t.drive->speed, 10.f) << "drives again";
  }
}

TEST(VehicleController, ACarWithoutABodySaysSoOnce) {
  TestWorld w;
  auto& o = w->create_object("Bare");
  auto& drive = o.add_component<VehicleController>();
  drive.hold(DriveControl::Gas, 1);
  w.run_for(1);
  // The whole second runs with the gas held, yet the message must appear once and not once per
  // step. The text has to match exactly, object name included.
  EXPECT_EQ(w.log_count("VehicleController 'Bare': no Rigidbody on the car, it cannot drive"), 1u);
  EXPECT_FLOAT_EQ(drive.speed, 0.f);
  EXPECT_EQ(drive.wheels_grounded(), 0);
}

}  // namespace
