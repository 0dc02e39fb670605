// The car's track triggers: pick-ups, zones, side-ramp slow motion and the magnet.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/image.h"
#include "game/car_levels/coin_magnet.h"
#include "tests/game/car_track_rig.h"

using car_track_test::CarRig;

namespace {

// Checks what the car's trigger handler does for each tag, and how the per-frame update then
// handles grip, downforce, slow motion, levelling and speed lines. Most cases call the handler
// directly with a zone made by the rig and read the result from prefs, interface objects and
// pending delayed calls. Prefs carry state between components: the magnet pick-up writes MG_Coin,
// and the coins are pulled while it is on. Delays run in game time, so cases that slow time
// convert to real seconds.
bool shown(const engine::Ref<engine::GameObject>& o) { return o.get() && o->active_self(); }

TEST(TrackPickups, EachTagDoesItsOwnThing) {
  struct Case {
    const char* tag;
    std::function<void(CarRig&, engine::GameObject& zone)> check;
  };
  // Each case gets a fresh rig, so one pick-up cannot hide the effect of another. A check receives
  // the zone's object because several pick-ups hide it when taken.
  const Case cases[] = {
      {"grip", [](CarRig& r, engine::GameObject&) { EXPECT_TRUE(r.rs->gripdown); }},
      {"gg",
       [](CarRig& r, engine::GameObject&) {
         EXPECT_TRUE(r.rs->gripdown);
         // These replace the normal 1000 and 55000, which only the lose zone puts back.
         EXPECT_EQ(r.rs->tireGrip, 8000);
         EXPECT_EQ(r.rs->downforce, 400000);
       }},
      {"coin",
       [](CarRig& r, engine::GameObject& z) {
         EXPECT_EQ(r.w.prefs().get_int("coins"), 10);
         EXPECT_EQ(r.ui->CoinS->play_count(), 1);
         EXPECT_FALSE(z.active_self());
       }},
      {"star",
       [](CarRig& r, engine::GameObject& z) {
         EXPECT_EQ(r.w.prefs().get_int("star"), 1);
         EXPECT_EQ(r.ui->StartS->play_count(), 1);
         EXPECT_TRUE(shown(r.ui->startani1) && shown(r.ui->startanicom1));
         EXPECT_FALSE(z.active_self());
       }},
      {"checkpoint",
       [](CarRig& r, engine::GameObject& z) {
         EXPECT_EQ(r.ui->CheckPointS->play_count(), 1);
         // The marker takes the pose of the zone, here (3, 1, 50) turned by 90 degrees, which is
         // why the zone is rotated before it is entered.
         EXPECT_TRUE(engine::near(r.ui->dummy->transform().position(), {3, 1, 50}));
         EXPECT_NEAR(r.ui->dummy->transform().euler_angles().y, 90, 0.01);
         EXPECT_FALSE(z.active_self());
         EXPECT_TRUE(shown(r.ui->checkpoint_image));
         EXPECT_TRUE(r.rs->is_invoking("checkpointoff"));
         EXPECT_TRUE(engine::near(r.ui->dummypnt4reset->transform().position(), {})) << "not the reset marker";
       }},
      {"reset",
       [](CarRig& r, engine::GameObject&) {
         EXPECT_TRUE(engine::near(r.ui->dummypnt4reset->transform().position(), {3, 1, 50}));
         EXPECT_NEAR(r.ui->dummypnt4reset->transform().euler_angles().y, 90, 0.01);
       }},
      // A magnet matches two entries: the pull, then its indicator.
      {"magnet",
       [](CarRig& r, engine::GameObject& z) {
         EXPECT_EQ(r.w.prefs().get_int("MG_Coin"), 1);
         EXPECT_TRUE(r.rs->is_invoking("diactive"));
         EXPECT_TRUE(shown(r.rs->M_fill));
         EXPECT_EQ(r.ui->MagnetS->play_count(), 1);
         EXPECT_FALSE(z.active_self());
         EXPECT_TRUE(shown(r.ui->magnet_img));
         EXPECT_TRUE(r.rs->is_invoking("magentoff"));
       }},
      // Tags the pick-ups ignore on entry.
      {"lose", [](CarRig& r, engine::GameObject&) { EXPECT_FALSE(r.rs->gripdown); }},
      {"Stunt", [](CarRig&, engine::GameObject& z) { EXPECT_TRUE(z.active_self()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    CarRig r;
    r.rs->M_fill = r.hidden("M_fill");
    // Cleared by hand, so that a true afterwards comes from the handler and not from the wheels on
    // the ground.
    r.rs->gripdown = false;
    auto& z = r.zone(c.tag, {3, 1, 50});
    z.transform().set_euler_angles({0, 90, 0});
    r.rs->on_trigger_enter(z);
    c.check(r, z.game_object());
  }
}

TEST(TrackPickups, LoseZoneRestoresTheGripWhenEnteredAndDropsItWhenLeft) {
  CarRig r;
  auto& gg = r.zone("gg");
  auto& lose = r.zone("lose");
  r.rs->on_trigger_enter(gg);
  r.rs->on_trigger_enter(lose);
  // Entering restores the normal values but leaves gripdown on; only leaving the zone clears it.
  EXPECT_EQ(r.rs->tireGrip, 1000);
  EXPECT_EQ(r.rs->downforce, 55000);
  EXPECT_TRUE(r.rs->gripdown);
  r.rs->on_trigger_exit(lose);
  EXPECT_FALSE(r.rs->gripdown);
  r.rs->on_trigger_exit(r.zone("rigidoff"));
  EXPECT_TRUE(r.rs->rigidbodybool);
}

TEST(TrackPickups, MagnetObjectIsGoneASecondLater) {
  CarRig r;
  auto& m = r.zone("magnet");
  engine::Ref<engine::GameObject> magnet = m.game_object().ref();
  r.rs->on_trigger_enter(m);
  // The checks at 0.9 s and 1.1 s enclose the removal of the object. The indicator outlives it and
  // is checked at 4.1 s.
  r.w.run_for(0.9);
  EXPECT_TRUE(magnet.alive());
  r.w.run_for(0.2);
  EXPECT_FALSE(magnet.alive());
  r.w.run_for(3.0);
  EXPECT_FALSE(shown(r.ui->magnet_img)) << "the indicator shows for 4 s";
}

TEST(TrackPickups, FourStarsLightThreeIconsAndStoreFour) {
  CarRig r;
  // There are three pairs of icons, so the fourth star has none left to light, but it is still
  // counted and still plays its sound.
  for (int i = 0; i < 4; ++i) r.rs->on_trigger_enter(r.zone("star"));
  EXPECT_EQ(r.w.prefs().get_int("star"), 4);
  EXPECT_EQ(r.ui->StartS->play_count(), 4);
  for (auto* icon : {&r.ui->startani1, &r.ui->startani2, &r.ui->startani3, &r.ui->startanicom1,
                     &r.ui->startanicom2, &r.ui->startanicom3})
    EXPECT_TRUE(shown(*icon));
}

TEST(TrackPickups, ANewRunStartsWithNoCoinsAndStars) {
  CarRig r;
  r.w.prefs().set_int("coins", 70);
  r.w.prefs().set_int("star", 2);
  // Prefs outlast a run, so the counts are cleared when the car is activated; switching it off and
  // on triggers that.
  r.car->set_active(false);
  r.car->set_active(true);
  EXPECT_EQ(r.w.prefs().get_int("coins"), 0);
  EXPECT_EQ(r.w.prefs().get_int("star"), 0);
  EXPECT_EQ(game::rotationset::instance.get(), r.rs);
}

TEST(TrackSideRamp, SeventyDoesNothing) {
  CarRig r;
  // The limit is exclusive: 70 leaves time alone, while 71 in the next case slows it.
  r.cc->speed = 70;
  r.rs->on_trigger_enter(r.zone("sideon"));
  EXPECT_EQ(r.w->time().time_scale(), 1);
  EXPECT_FALSE(r.rs->sideonbool);
  EXPECT_FALSE(r.rs->is_invoking("sideoffcall"));
}

TEST(TrackSideRamp, SlowsTimeFromTheRampUntilAWheelLands) {
  CarRig r;
  r.wheels_down(0);
  r.cc->speed = 71;
  r.rs->on_trigger_enter(r.zone("sideon"));
  EXPECT_FLOAT_EQ(r.w->time().time_scale(), 0.4f);
  EXPECT_TRUE(r.rs->sideonbool);
  r.w.run_for(3.0);  // 1.2 s of game time in the air
  EXPECT_FLOAT_EQ(r.w->time().time_scale(), 0.4f);
  r.wheels_down(1);
  r.w.frames(1);
  EXPECT_EQ(r.w->time().time_scale(), 1);
  EXPECT_FALSE(r.rs->sideonbool);
  EXPECT_FALSE(r.rs->is_invoking("sideoffcall"));
  // The landing replaces one pending call with another: sideoffcall stops polling the wheels and
  // booloff is left to run later.
  EXPECT_TRUE(r.rs->is_invoking("booloff"));
  r.w->time().set_time_scale(0.7f);  // a stunt zone slows time again...
  // Delays run in game time, so 0.8 s at a scale of 0.7 takes about 1.14 s of real time; the rest
  // is margin.
  r.w.run_for(0.8 / 0.7 + 0.05);
  EXPECT_EQ(r.w->time().time_scale(), 1) << "...and booloff puts it back 0.8 s after the landing";
}

TEST(TrackSideRamp, LandingEarlierThanHalfASecondIsOnlySeenAtHalfASecond) {
  CarRig r;
  r.wheels_down(4);
  r.cc->speed = 100;
  r.rs->on_trigger_enter(r.zone("sideon"));
  r.w.run_for(1.1);  // 0.44 s of game time at 0.4
  EXPECT_FLOAT_EQ(r.w->time().time_scale(), 0.4f);
  // Now 1.3 s of real time have passed, 0.52 s of game time. The wheels were down all along, but
  // the first look at them comes at 0.5 s.
  r.w.run_for(0.2);
  EXPECT_EQ(r.w->time().time_scale(), 1);
}

// Two coins on either side of the pull radius of 15, one at 10 and one at 15.5. The car is moved
// to the same height first, so the given distances lie along x alone. The far coin must be made
// last, because the case on the static reference expects the latest one.
struct Coin {
  CarRig r;
  game::coin_magnet* near_coin = nullptr;
  game::coin_magnet* far_coin = nullptr;
  Coin() {
    r.car->transform().set_position({0, 1, 0});
    near_coin = &make(10);
    far_coin = &make(15.5f);
    r.w.frames(1, 0.02);
  }
  game::coin_magnet& make(float away) {
    auto& o = r.w->create_object("coin");
    o.transform().set_position({away, 1, 0});
    return o.add_component<game::coin_magnet>();
  }
  float away(game::coin_magnet* c) const {
    return engine::distance(c->transform().position(), r.ui->carHit[0]->transform().position());
  }
};

TEST(TrackMagnet, PullsCoinsWithinFifteenWhileOn) {
  Coin c;
  EXPECT_EQ(game::coin_magnet::coinHit.get(), c.r.ui->carHit[0].get());
  EXPECT_EQ(game::coin_magnet::coin_Magnet.get(), c.far_coin) << "the last coin created";
  c.r.w.frames(10, 0.02);
  EXPECT_NEAR(c.away(c.near_coin), 10, 1e-4) << "no pull while the magnet is off";
  // The zone lies 50 below the car, so physics does not enter it again on top of this direct call.
  c.r.rs->on_trigger_enter(c.r.zone("magnet", {0, -50, 0}));
  c.r.w.frames(5, 0.02);
  // Five frames are 0.1 s, in which the near coin must come more than 1 closer; the far one must
  // not move.
  EXPECT_LT(c.away(c.near_coin), 9);
  EXPECT_NEAR(c.away(c.far_coin), 15.5f, 1e-4);
}

TEST(TrackMagnet, SwitchesOffFortySecondsAfterEachMagnet) {
  Coin c;
  c.r.rs->on_trigger_enter(c.r.zone("magnet", {0, -50, 0}));
  // The second magnet is taken at 20 s, so two switch-offs are pending, at 40 s and at 60 s.
  // Taking it neither cancels nor extends the first.
  c.r.w.run_for(20, 0.1);
  c.r.rs->on_trigger_enter(c.r.zone("magnet", {0, -60, 0}));
  EXPECT_EQ(c.r.w.prefs().get_int("MG_Coin"), 1);
  c.r.w.run_for(20.2, 0.1);
  EXPECT_EQ(c.r.w.prefs().get_int("MG_Coin"), 0) << "the first magnet still switches off at 40 s";
  EXPECT_TRUE(c.r.rs->is_invoking("diactive"));
  // Set back by hand, since the first switch-off has cleared it; only then can the check at 60.2 s
  // show that the second call ran too.
  c.r.w.prefs().set_int("MG_Coin", 1);
  c.r.w.run_for(20, 0.1);
  EXPECT_EQ(c.r.w.prefs().get_int("MG_Coin"), 0);
  EXPECT_FALSE(c.r.rs->is_invoking("diactive"));
}

TEST(TrackMagnet, BarDropsOncePerMagnetWhileFull) {
  CarRig r;
  auto& bar = r.w->create_object("M_fill");
  bar.set_active(false);
  auto& fill = r.w->create_object("fill", &bar).add_component<engine::Image>();
  r.rs->M_fill = bar.ref();
  r.rs->on_trigger_enter(r.zone("magnet"));
  EXPECT_TRUE(bar.active_self());
  // The drop needs a full bar. After the first one it stands at 0.9, so the later polls find it no
  // longer full and leave it there.
  EXPECT_NEAR(fill.fill_amount(), 0.9f, 1e-6);
  r.w.run_for(3);
  EXPECT_NEAR(fill.fill_amount(), 0.9f, 1e-6);
  EXPECT_TRUE(r.rs->is_invoking("diactiv2")) << "it keeps polling";
}

TEST(TrackSpeedLines, ThresholdByMode) {
  struct Case {
    int mode;
    float speed;
    bool nitro_on;
    bool lines_before;
    bool lines_after;
  };
  // Mode 0 shows the lines above 65 and mode 1 above 120, both exclusive, so 100 counts as slow in
  // mode 1. An active nitro effect keeps them off at 100 in mode 0. Modes 2 and 3 leave them as
  // they were, whatever the speed.
  const Case cases[] = {
      {0, 65, false, true, false},  {0, 66, false, false, true},  {1, 120, false, true, false},
      {1, 121, false, false, true}, {1, 100, false, true, false}, {0, 100, true, false, false},
      {2, 200, false, false, false}, {2, 0, false, true, true},   {3, 200, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " speed " << c.speed << " nitro " << c.nitro_on);
    CarRig r;
    r.w.prefs().set_int("modeset", c.mode);
    r.cc->speed = c.speed;
    r.ui->nitrospeedefct->set_active(c.nitro_on);
    r.ui->highspeedefct->set_active(c.lines_before);
    r.w.frames(3);
    EXPECT_EQ(r.ui->highspeedefct->active_self(), c.lines_after);
  }
}

TEST(TrackGroundAndAir, CountersAndInAirOnTheFirstAndSecondGroundedFrame) {
  CarRig r;
  r.wheels_down(0);
  r.w.frames(3);
  EXPECT_TRUE(r.rs->InAir);
  EXPECT_FLOAT_EQ(r.rs->inairtime, 4) << "three frames here and the rig's first";
  EXPECT_EQ(r.rs->timer, 0);
  EXPECT_FALSE(r.rs->gripdown);
  // The drag is high in the air to calm the spin and drops to 0.05 on the first grounded frame.
  EXPECT_FLOAT_EQ(r.rb->angular_drag, 2.5f);

  r.wheels_down(2);
  r.w.frames(1);
  EXPECT_EQ(r.rs->timer, 1);
  EXPECT_EQ(r.rs->inairtime, 0);
  EXPECT_FLOAT_EQ(r.rb->angular_drag, 0.05f);
  EXPECT_FALSE(r.rs->gripdown);
  EXPECT_TRUE(r.rs->InAir) << "still levelling on the first grounded frame";
  r.w.frames(1);
  // The timer counts grounded frames, and grip returns only once it reaches 2, so a single touch
  // is not enough.
  EXPECT_EQ(r.rs->timer, 2);
  EXPECT_TRUE(r.rs->gripdown);
  EXPECT_FALSE(r.rs->InAir);
}

TEST(TrackGroundAndAir, RotationLockInTheAirOnlyInSlowMotion) {
  struct Case {
    float scale;
    bool rigidbodybool;
    bool frozen;
  };
  // The stunt slow motions run at 0.7, 0.5 and 0.4; the lock must hold for the whole jump,
  // also after the airborne count has passed 1 (the third frame at 0.4, the second at 0.5).
  for (Case c : {Case{1, false, false}, Case{0.7f, false, true}, Case{0.5f, false, true},
                 Case{0.4f, false, true}, Case{0.4f, true, false}}) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " rigidbodybool " << c.rigidbodybool);
    CarRig r;
    r.wheels_down(4);
    // Grounded first, so the jump begins under the slow scale and the airborne count starts from
    // zero.
    r.w.frames(2);
    r.rs->rigidbodybool = c.rigidbodybool;
    r.w->time().set_time_scale(c.scale);
    r.wheels_down(0);
    for (int frame = 1; frame <= 8; ++frame) {
      r.w.frames(1);
      // All the rotation bits must be set to count as frozen; the landing check below asks for
      // none of them.
      EXPECT_EQ((r.rb->constraints() & engine::kFreezeRotation) == engine::kFreezeRotation, c.frozen)
          << "airborne frame " << frame;
    }
    r.wheels_down(1);
    r.w.frames(1);
    EXPECT_EQ(r.rb->constraints() & engine::kFreezeRotation, 0u) << "landing frees it";
  }
}

TEST(TrackGrip, SidewaysGripAndDownforce) {
  struct Case {
    const char* zone;
    float yaw;
    float grip_dv;  // change of the sideways speed in one step
    float down_dv;  // change of the upward speed in one step
  };
  // Sideways 1 m/s, forward 2 m/s; mass 1000; one step of 0.02 s.
  const Case cases[] = {
      {"", 0, -1 * 1000 * 140 * 0.02f * 0.02f / 1000, -55000 * 2 * 0.02f * 0.02f / 1000},
      {"gg", 0, -1 * 8000 * 140 * 0.02f * 0.02f / 1000, -400000 * 2 * 0.02f * 0.02f / 1000},
      {"", 90, -1 * 1000 * 140 * 0.02f * 0.02f / 1000, -55000 * 2 * 0.02f * 0.02f / 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zone '" << c.zone << "' yaw " << c.yaw);
    CarRig r;
    r.car->transform().set_euler_angles({0, c.yaw, 0});
    if (*c.zone) r.rs->on_trigger_enter(r.zone(c.zone, {0, -100, 0}));
    r.wheels_down(4);
    // Two frames, because gripdown comes on only with the second grounded one.
    r.w.frames(2, 0.02);
    ASSERT_TRUE(r.rs->gripdown);
    const engine::Vec3 v = r.car->transform().transform_direction({1, 0, 2});
    r.rb->set_velocity(v);
    r.rb->set_angular_velocity({});
    r.w.frames(1, 0.02);
    const engine::Vec3 dv = r.car->transform().inverse_transform_direction(r.rb->velocity() - v);
    EXPECT_NEAR(r.rs->xVel, 1, 1e-3);
    EXPECT_NEAR(r.rs->zVel, 2, 1e-3);
    // The tolerance is 2 percent of the expected change, so it scales with the much larger gg
    // values.
    EXPECT_NEAR(dv.x, c.grip_dv, std::fabs(c.grip_dv) * 0.02f);
    EXPECT_NEAR(dv.y, c.down_dv, std::fabs(c.down_dv) * 0.02f);
    EXPECT_NEAR(dv.z, 0, 1e-3);
  }
}

TEST(TrackGrip, NoGripInTheAir) {
  CarRig r;
  r.wheels_down(0);
  r.w.frames(2, 0.02);
  ASSERT_FALSE(r.rs->gripdown);
  // The same velocity as in the grounded cases, but with no wheel down neither the sideways grip
  // nor the downforce may change it.
  r.rb->set_velocity({1, 0, 2});
  r.w.frames(1, 0.02);
  EXPECT_TRUE(engine::near(r.rb->velocity(), {1, 0, 2}, 1e-3f));
}

TEST(TrackAirLevelling, PitchesTowardTheDirectionDetector) {
  for (float below : {-1.f, 1.f}) {
    SCOPED_TRACE(below);
    CarRig r;
    auto& detector = r.w->create_object("DirectionDetector");
    detector.transform().set_position({0, below, 3});
    r.rs->DirectionDetector = detector.ref();
    r.wheels_down(0);
    r.w.frames(1, 0.02);
    ASSERT_TRUE(r.rs->InAir);
    // The first frame only puts the car in the air state. Clearing the spin here means that the
    // next frame's torque alone is measured.
    r.rb->set_angular_velocity({});
    r.w.frames(1, 0.02);
    // Ahead and below: cross(forward, d) points right, a torque about +x (nose down).
    const float wx = r.car->transform().inverse_transform_direction(r.rb->angular_velocity()).x;
    if (below < 0) EXPECT_GT(wx, 0);
    else EXPECT_LT(wx, 0);
  }
}

}  // namespace

namespace {

TEST(TrackPickups, DrivingThroughACoinCollectsItOnce) {
  CarRig r;
  // Here physics raises the trigger itself. At 10 a second the car reaches a coin 6 ahead well
  // within the second that is run, and a total of 10 and not 20 shows that it was taken once.
  auto& coin = r.zone("coin", {0, 0, 6});
  r.rb->set_velocity({0, 0, 10});
  r.w.run_for(1.0, 0.02);
  EXPECT_FALSE(coin.game_object().active_self());
  EXPECT_EQ(r.w.prefs().get_int("coins"), 10);
}

}  // namespace
