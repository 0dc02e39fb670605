// Nitro, the assisted brake, the race sound, the landing aid and the rotators.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_types.h"
#include "game/car_levels/NoS_On.h"
#include "game/car_levels/Race_UpDown.h"
#include "game/car_levels/SetRotationOnLanding.h"
#include "game/car_levels/aircontrol.h"
#include "game/car_levels/nos.h"
#include "game/car_levels/rotation.h"
#include "game/car_levels/rotation1.h"
#include "tests/game/car_track_rig.h"

using car_track_test::CarRig;
using testing_support::TestWorld;

namespace {

// Checks the nitro and brake component, its button forwarders, the race sound, the landing aid and
// the rotators, each in a small world of its own. The air control cases start from a car with four
// wheels down and one frame already run, or from the bare rig; a case sets speed, wheels or
// airtime by hand, calls a button operation and then steps, because much of the effect appears in
// the update and not in the call. At this step 50 frames make one second, which is how the delays
// below are counted.
constexpr double kStep = 0.02;  // one physics step per frame

// Car is assigned after add_component and outside a BuildScope, so the component can rely on it
// only from the first frame on. That frame is run here with the wheels down, so each case starts
// from a settled grounded state.
struct Air {
  CarRig r;
  game::aircontrol* ac = nullptr;
  Air() {
    auto& o = r.w->create_object("aircontrol");
    ac = &o.add_component<game::aircontrol>();
    ac->Car = r.car->ref();
    r.wheels_down(4);
    r.w.frames(1, kStep);
  }
  void step(int n = 1) { r.w.frames(n, kStep); }
};

TEST(AirControl, FindsItsNitroFlame) {
  CarRig r;
  // These become the car's children 5, 6 and 7, with the untagged one between two matches. The
  // deeper object is tagged too, but hangs under child 5, so a search of the whole subtree would
  // give a different answer.
  for (const char* tag : {"nitroparticle", "Untagged", "nitroparticle"}) r.w->create_object(tag, r.car).set_tag(tag);
  auto& deep = r.w->create_object("deep", r.car->child(5));
  deep.set_tag("nitroparticle");
  auto& ac = r.w->create_object("aircontrol").add_component<game::aircontrol>();
  ac.Car = r.car->ref();
  r.w.frames(1);
  EXPECT_EQ(ac.carnitro.get(), r.car->child(7)) << "the last direct child with the tag";
  EXPECT_EQ(game::aircontrol::ins.get(), &ac);
}

TEST(AirControl, NitroAtStandstillGivesFullGasTheFrameAfter) {
  Air a;
  a.r.cc->speed = 0;
  a.r.cc->clutchInput = 1;
  a.ac->Spdup();
  EXPECT_TRUE(a.ac->boost);
  a.step();
  // The press only raises boost; on the first frame the gas is still 0, and the clutch and gas
  // change on the frames after it.
  EXPECT_EQ(a.r.cc->gasInput, 0);
  a.step(2);
  EXPECT_EQ(a.r.cc->gasInput, 1);
  EXPECT_EQ(a.r.cc->clutchInput, 0);
}

TEST(AirControl, NitroPushesOnlyUpTo120) {
  struct Case {
    float speed;
    bool pushes;
  };
  // The limit itself still pushes: 120 gives a boostamount of 25, 121 gives 0.
  for (Case c : {Case{130, false}, Case{121, false}, Case{120, true}, Case{60, true}}) {
    SCOPED_TRACE(c.speed);
    Air a;
    a.r.cc->speed = c.speed;
    a.ac->Spdup();
    a.step();  // the push of this step was worked out at the last speed
    EXPECT_EQ(a.ac->boostamount, c.pushes ? 25 : 0);
    // The velocity is sampled after the first step, so that only the second one is measured. 25
    // for 0.02 s adds 0.5 to the forward speed whatever the mass, so the boost acts as an
    // acceleration.
    const engine::Vec3 v = a.r.rb->velocity();
    a.step();
    const float dv = (a.r.rb->velocity() - v).z;
    EXPECT_NEAR(dv, c.pushes ? 25 * kStep : 0, 1e-3);
  }
}

TEST(AirControl, AirTimeCountsOnlyFullyAirborne) {
  for (int down = 0; down <= 4; ++down) {
    SCOPED_TRACE(down);
    Air a;
    a.r.wheels_down(down);
    a.ac->airtime = 0.3f;
    a.r.w.frames(1, 0.1);
    // Despite its name the field counts the wheels off the ground: with one wheel down it is 3.
    EXPECT_EQ(a.ac->tiresOnGround, 4 - down);
    // One frame of 0.1 s from 0.3: no wheel down adds up to 0.4, all four down reset to 0, and one
    // to three wheels leave the value as it was.
    const float expected = down == 0 ? 0.4f : down == 4 ? 0.f : 0.3f;
    EXPECT_NEAR(a.ac->airtime, expected, 1e-5);
  }
}

TEST(AirControl, NitroTipsTheCarOnlyAfterHalfASecondInTheAir) {
  for (float airtime : {0.4f, 0.6f}) {
    SCOPED_TRACE(airtime);
    Air a;
    a.r.wheels_down(0);
    a.ac->Spdup();
    a.r.rb->set_angular_velocity({0, 1, 0});
    // One more step of 0.02 s leaves the first value at 0.42, still under the half second, while
    // the second is past it from the start.
    a.ac->airtime = airtime;
    a.step();
    const engine::Quat q = a.r.car->transform().rotation();
    if (airtime > 0.5f) {
      // A quaternion x of 0.0025 is a pitch of about 0.3 degrees, the tilt of a single step.
      EXPECT_NEAR(q.x, engine::Quat(0.0025f, 0, 0, 1).normalized().x, 2e-4);
      EXPECT_FALSE(a.ac->airactive) << "the spin is stopped once";
      EXPECT_NEAR(a.r.rb->angular_velocity().y, 0, 1e-4);
    } else {
      EXPECT_NEAR(q.x, 0, 1e-4);
      EXPECT_TRUE(a.ac->airactive);
    }
  }
}

// The clutch goes to 1 on the first step and is still 1 after 41 steps (0.82 s). After 53 steps
// (1.06 s) the one second delay has passed and it is 0 again, without any call to Spddown1.
TEST(AirControl, BrakeBelowTenLetsTheClutchOutThenBackInASecondLater) {
  Air a;
  a.r.cc->speed = 5;
  a.r.cc->direction = 1;
  a.ac->Spddown();
  a.step();
  EXPECT_EQ(a.r.cc->clutchInput, 1);
  a.step(40);
  EXPECT_EQ(a.r.cc->clutchInput, 1);
  a.step(12);
  EXPECT_EQ(a.r.cc->clutchInput, 0) << "released while the brake is still held";
  EXPECT_TRUE(a.ac->brake);
}

TEST(AirControl, BrakePullsTheCarDownToACrawl) {
  Air a;
  a.r.cc->speed = 50;
  a.r.rb->set_velocity({0, 0, 14});
  a.ac->Spddown();
  // 60 steps are 1.2 s, long enough for the damping to settle. The target is a forward speed of 1,
  // not a full stop.
  a.step(60);
  EXPECT_NEAR(a.r.rb->velocity().z, 1, 0.05);
  EXPECT_EQ(a.r.cc->clutchInput, 0) << "fast enough: the clutch stays in";
  a.ac->Spddown1();
  EXPECT_FALSE(a.ac->brake);
}

TEST(AirControl, FullBrakeAboveSixtyCutsTheGas) {
  struct Case {
    float speed;
    float brake;
    bool cut;
  };
  // Both conditions are needed: speed strictly above 60 and the brake fully at 1. At 100 with a
  // brake of 0.9 the gas stays on.
  for (Case c : {Case{61, 1, true}, Case{60, 1, false}, Case{100, 0.9f, false}}) {
    SCOPED_TRACE(testing::Message() << c.speed << " " << c.brake);
    Air a;
    a.r.cc->speed = c.speed;
    a.r.cc->brakeInput = c.brake;
    a.step();
    EXPECT_EQ(a.r.cc->cutGas, c.cut);
  }
}

TEST(AirControl, HiddenCanvasStopsTheNitro) {
  Air a;
  auto canvas = a.r.hidden("rcccanvas");
  auto carrrr = a.r.w->create_object("carrrr").ref();
  a.ac->rcccanvas = canvas;
  a.ac->carrrr = carrrr;
  a.ac->Spdup();
  // The canvas is looked at in the update, so Spdup may raise boost first and this step takes it
  // away again, hiding carrrr as well.
  a.step();
  EXPECT_FALSE(a.ac->boost);
  EXPECT_FALSE(carrrr->active_self());
}

TEST(AirControl, NitroReleasedHalfASecondLater) {
  Air a;
  auto flame = a.r.w->create_object("flame", a.r.car).ref();
  flame->set_tag("nitroparticle");
  // The flame is created after the fixture's first frame, so the reference is set by hand and does
  // not depend on the tag search.
  a.ac->carnitro = flame;
  a.ac->Spdup();
  EXPECT_TRUE(flame->active_self());
  a.ac->Spdup2();
  // 20 steps are 0.4 s and 26 are 0.52 s, on either side of the half second that the release waits
  // before it clears boost and hides the flame.
  a.step(20);
  EXPECT_TRUE(a.ac->boost);
  a.step(6);
  EXPECT_FALSE(a.ac->boost);
  EXPECT_FALSE(a.ac->airactive);
  EXPECT_FALSE(flame->active_self());
}

TEST(NitroButtons, PressAndRelease) {
  TestWorld w;
  game::register_types();
  auto& canvas = w->create_object("canvas");
  auto& button = w->create_object("NOS", &canvas).add_component<platform::DriveButton>();
  auto afterburn = w->create_object("afterburn").ref();
  afterburn->set_active(false);
  auto& n = canvas.add_component<game::nos>();
  n.NOSButton = engine::Ref<platform::DriveButton>(&button);
  n.afterburn = afterburn;
  auto& on = canvas.add_component<game::NoS_On>();
  // Both components write the pressed flag of the same button, so whichever is called last decides
  // it.
  on.rcc = engine::Ref<platform::DriveButton>(&button);
  n.OnPointerDown();
  EXPECT_TRUE(button.pressed);
  EXPECT_TRUE(afterburn->active_self());
  n.OnPointerUp();
  EXPECT_FALSE(button.pressed);
  EXPECT_FALSE(afterburn->active_self());
  on.Press_N();
  EXPECT_TRUE(button.pressed);
  on.unPress_N();
  EXPECT_FALSE(button.pressed);
}

struct Sound {
  TestWorld w;
  game::Race_UpDown* race = nullptr;
  engine::AudioSource* audio = nullptr;
  explicit Sound(float start) {
    game::register_types();
    // The scope holds back awake until vol is set, so the component starts from the given volume
    // and not from its default.
    engine::World::BuildScope scope(w.world());
    auto& o = w->create_object("race");
    audio = &o.add_component<engine::AudioSource>();
    race = &o.add_component<game::Race_UpDown>();
    race->vol = start;
  }
};

// A volume of 0 acts as muted: three seconds of gas do not raise it.
TEST(RaceSound, SilentStartStaysSilent) {
  Sound s(0);
  s.race->Speed_inc();
  s.w.run_for(3);
  EXPECT_EQ(s.race->vol, 0);
  EXPECT_EQ(s.audio->volume, 0);
}

TEST(RaceSound, SwellsWithTheGasAndFadesWithTheBrake) {
  Sound s(0.3f);
  s.race->Speed_inc();
  EXPECT_TRUE(s.race->Race);
  s.w.run_for(0.55);
  // 0.3 plus 0.55 s at 0.1 per second is 0.355, within the tolerance that leaves room for a frame
  // more or less.
  EXPECT_NEAR(s.race->vol, 0.35f, 0.015f) << "0.1 per second";
  s.w.run_for(3);
  // The rise stops just after it passes 0.4, so the end value overshoots by up to about a frame's
  // worth.
  EXPECT_GT(s.race->vol, 0.4f);
  EXPECT_LT(s.race->vol, 0.415f);
  s.race->Speed_dec();
  s.w.run_for(3);
  EXPECT_NEAR(s.race->vol, 0.2f, 0.011f);
  EXPECT_FLOAT_EQ(s.audio->volume, s.race->vol);
  s.race->NoSs();
  EXPECT_TRUE(s.race->Nos && s.race->Break && !s.race->Race);
}

TEST(RaceSound, MusicOffSilencesTheSound) {
  Sound s(0.3f);
  // A stored 1 means music off; the gas call then disables the source and does not set Race.
  s.w.prefs().set_int("Music", 1);
  s.race->Speed_inc();
  EXPECT_FALSE(s.audio->enabled());
  EXPECT_FALSE(s.race->Race);
}

TEST(LandingAid, CopiesTheGroundsTiltWithinReach) {
  // Straight down, the top of the tilted slab lies about 4.5 below the car at height 5 and about
  // 11.5 below it at 12, so the two heights fall on either side of the ray's reach.
  for (float height : {5.f, 12.f}) {
    SCOPED_TRACE(height);
    TestWorld w;
    game::register_types();
    auto& ground = w->create_object("ground");
    const engine::Quat tilt = engine::Quat::euler(20, 0, 0);
    ground.transform().set_rotation(tilt);
    ground.add_component<engine::BoxCollider>().size = {20, 1, 20};
    auto& car = w->create_object("car");
    car.transform().set_position({0, height, 0});
    const engine::Quat start = engine::Quat::euler(0, 30, 0);
    car.transform().set_rotation(start);
    car.add_component<game::SetRotationOnLanding>();
    w.frames(2);
    const engine::Quat q = car.transform().rotation();
    // x comes from the ground; y, z and w keep their proportions (the rotation stays a unit one).
    EXPECT_NEAR(q.x, height < 10 ? tilt.x : 0, 0.01);
    EXPECT_NEAR(q.y / q.w, start.y / start.w, 1e-4);
    EXPECT_NEAR(q.z, 0, 1e-5);
  }
}

TEST(Rotators, TurnAroundACentreAndAboutTheirOwnAxes) {
  TestWorld w;
  game::register_types();
  auto& centre = w->create_object("centre");
  centre.transform().set_position({0, 0, 0});
  auto& orbiter = w->create_object("orbiter");
  orbiter.transform().set_position({5, 0, 0});
  orbiter.add_component<game::rotation>().target = centre.ref();
  auto& spinner = w->create_object("spinner");
  auto& r1 = spinner.add_component<game::rotation1>();
  r1.y = true;
  r1.speed = 30;
  // The orbiter's rate is not set here and comes from the component, while the spinner uses the 30
  // degrees a second given above. After ten degrees the orbiter is at x 4.92, about 0.87 to the
  // side, still 5 from the centre.
  w.frames(50, kStep);  // 1 s
  // 10 degrees a second about the world up axis.
  const engine::Vec3 expected = engine::Quat::axis_angle(engine::Vec3::up(), 10) * engine::Vec3{5, 0, 0};
  EXPECT_TRUE(engine::near(orbiter.transform().position(), expected, 1e-2f));
  EXPECT_TRUE(engine::near(spinner.transform().rotation(), engine::Quat::euler(0, 30, 0), 0.2f));
}

}  // namespace
