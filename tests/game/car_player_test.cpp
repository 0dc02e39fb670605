// The car player: trigger zones, hurdles and the other things the car runs into.
#include <gtest/gtest.h>

#include "car_run_fixture.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/sphere_collider.h"
#include "platform/vehicle/SmoothFollow.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"

using car_run_test::CarRun;
using car_run_test::completions;

namespace {

// Builds a car level with the cameras and cut-scene objects the player switches between, then
// feeds the player tagged zones and collisions and reads the effect on time, lives, cameras and
// completions. Most tests call the player's handlers directly through enter and hit; the finish
// line test moves the car through a real trigger box. A test that starts more than one level
// destroys the root and runs a frame before the next start, which also renews the pointers held
// here.
struct CarPlayer : CarRun {
  platform::VehicleCamera* follow = nullptr;       // on rccam
  platform::VehicleCamera* car_camera = nullptr;   // on Player_Car_Camera
  platform::SmoothFollow* smooth = nullptr;
  engine::Camera* anicam = nullptr;
  engine::Camera* orgcam = nullptr;

  void start(int mode, int lives) {
    prefs("modeset", mode);
    build([&](game::GamePlayUI& g) {
      g.lifes_int = lives;
      follow = &g.rccam->add_component<platform::VehicleCamera>();
      auto& cam = obj("Player_Car_Camera");
      car_camera = &cam.add_component<platform::VehicleCamera>();
      smooth = &cam.add_component<platform::SmoothFollow>();
      // Normal driving is set up here: the car camera and orgcam on, the smooth follow and anicam
      // off. The end zones of a stunt have to bring back exactly this state.
      smooth->set_enabled(false);
      anicam = &obj("anicam").add_component<engine::Camera>();
      anicam->set_enabled(false);
      orgcam = &obj("orgcam").add_component<engine::Camera>();
      // All cars get the references, so the setup holds whichever of them the level makes active.
      for (auto& c : cars) {
        c.player->Player_Car_Camera = cam.ref();
        c.player->anicam = engine::Ref<engine::Camera>(anicam);
        c.player->orgcam = engine::Ref<engine::Camera>(orgcam);
        c.player->cutscen = ref("cutscen", false);
        c.player->cutscen2 = ref("cutscen2", false);
      }
    });
    w.frames(1);
  }
  engine::BoxCollider& zone(const std::string& tag) {
    auto& z = obj(tag);
    z.set_tag(tag);
    auto& box = z.add_component<engine::BoxCollider>();
    box.is_trigger = true;
    return box;
  }
  // Hands the zone straight to the handler, so the effect does not depend on where the car stands
  // or on a physics step.
  void enter(const std::string& tag) { car().player->on_trigger_enter(zone(tag)); }
  void hit(const std::string& tag, bool with_body = false) {
    auto& o = obj(tag);
    o.set_tag(tag);
    engine::Collision c;
    c.game_object = &o;
    // Without with_body the collision names an object but gets no rigidbody, which is the case the
    // player ignores for a football.
    if (with_body) c.rigidbody = &o.add_component<engine::Rigidbody>();
    car().player->on_collision_enter(c);
  }
  car_run_test::Car& car() { return active(); }
};

TEST_F(CarPlayer, StartSetsThePushAndTheStuntLevelsTumble) {
  for (int mode : {0, 1}) {
    start(mode, 0);
    EXPECT_FLOAT_EQ(car().player->Speed, 150);
    EXPECT_EQ(car().obj->get_component<game::rotationset>()->rigidbodybool, mode == 0);
    EXPECT_EQ(game::player_Car::inst.get(), car().player);
    // The old level must be gone before the next start, or two sets of cars and controllers would
    // share the world.
    w->destroy(*root);
    w.frames(1);
  }
}

TEST_F(CarPlayer, HeartsRaiseTheLivesWithoutLimit) {
  start(0, 0);
  struct Step {
    int lives;
    bool heart1, heart2;
  };
  // There are two heart icons but no cap on the count: the third heart still raises the lives to 3
  // and leaves both icons on.
  for (Step s : {Step{1, true, false}, Step{2, true, true}, Step{3, true, true}}) {
    SCOPED_TRACE(s.lives);
    // Taking a heart switches its object off, so each step needs a fresh one.
    auto& heart = zone("lifeheart");
    car().player->on_trigger_enter(heart);
    EXPECT_FALSE(heart.game_object().active_self());
    EXPECT_EQ(ui->lifes_int, s.lives);
    EXPECT_EQ(ui->lives_txt->text(), std::to_string(s.lives));
    EXPECT_EQ(shown(ui->heart1), s.heart1);
    EXPECT_EQ(shown(ui->heart2), s.heart2);
  }
}

TEST_F(CarPlayer, StuntZonesSlowTimeAndSwitchCameras) {
  start(0, 0);
  struct Step {
    const char* tag;
    float scale;
    bool smooth, car_camera, anicam, orgcam;
  };
  // The order matters, as state carries over from step to step. Each end zone follows its start
  // zone, so its values are seen to change back rather than merely being the initial ones.
  for (Step s : {Step{"start_stunt", 0.7f, true, false, false, true}, Step{"End_stunt", 1, false, true, false, true},
                 Step{"stunton", 0.7f, false, true, true, false}, Step{"stuntoff", 1, false, true, false, true}}) {
    SCOPED_TRACE(s.tag);
    enter(s.tag);
    w.frames(1);
    EXPECT_FLOAT_EQ(scale(), s.scale);
    EXPECT_EQ(smooth->enabled(), s.smooth);
    EXPECT_EQ(car_camera->enabled(), s.car_camera);
    EXPECT_EQ(anicam->enabled(), s.anicam);
    EXPECT_EQ(orgcam->enabled(), s.orgcam);
  }
}

TEST_F(CarPlayer, OtherZonesAndObjectsOnlyTheirOwnEffect) {
  start(0, 0);
  enter("Stunt");
  EXPECT_TRUE(w.logged("Stunt"));
  enter("Coin");  // the track triggers' tag: nothing here
  EXPECT_FLOAT_EQ(scale(), 1);
  // Completions are counted a frame later, so a wrong one would have landed by now.
  w.frames(1);
  EXPECT_EQ(completions, 0);
  hit("Football");  // no body: ignored
  EXPECT_FALSE(w.logged("FootBallHit"));
  for (const char* tag : {"Football", "Bottle", "Barrel"}) hit(tag, true);
  // The three tags write the same log line, so the total of 3 shows that each hit was noted once.
  EXPECT_EQ(w.log_count("FootBallHit"), 3u);
}

TEST_F(CarPlayer, NitroZoneBlocksTheButtonForFiveSeconds) {
  start(0, 0);
  auto* nos = ui->Nos->get_component<engine::Button>();
  enter("nos");
  EXPECT_FALSE(nos->interactable());
  w.run_for(4.9);
  EXPECT_FALSE(nos->interactable());
  w.run_for(0.2);
  EXPECT_TRUE(nos->interactable());
}

TEST_F(CarPlayer, HurdleWithLivesLeftCostsOneAndPutsTheCarBack) {
  start(0, 2);
  ui->heart1->set_active(true);
  ui->heart2->set_active(true);
  hit("Hurdle");
  EXPECT_FALSE(shown(ui->heart2)) << "at once";
  EXPECT_TRUE(shown(ui->heart1));
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  EXPECT_FALSE(follow->enabled());
  ASSERT_TRUE(car().player->deathobj);
  EXPECT_EQ(car().player->deathobj.get(), car().wreck);
  EXPECT_TRUE(car().wreck->active_self());
  EXPECT_EQ(car().wreck->parent(), nullptr) << "the wreck stays where the crash happened";
  // Two seconds of real time at scale 0.5 are one second of game time. The checks at 1.9 and 2.1 s
  // lie on either side of the put-back, and the life is taken then, not at the crash.
  w.run_for(1.9);
  EXPECT_EQ(ui->lifes_int, 2);
  w.run_for(0.2);  // 2 s of real time at half speed
  EXPECT_EQ(ui->lifes_int, 1) << "the fail component took the life";
  EXPECT_FALSE(car().wreck->active_self());
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_TRUE(follow->enabled());
  EXPECT_TRUE(engine::near(car().obj->transform().position(), car_run_test::kResetPoint + engine::Vec3{0, 1, 0}));
}

TEST_F(CarPlayer, HurdleWithNoLifeLeftKeepsTimeSlowAndTheCameraOff) {
  start(0, 0);
  hit("Hurdle");
  // With no life to lose the car is put back at once, one unit above the reset point.
  EXPECT_TRUE(engine::near(car().obj->transform().position(), car_run_test::kResetPoint + engine::Vec3{0, 1, 0}));
  // Well past the two seconds a crash with lives left takes, so a delayed failcrash would have run
  // and the count would show it.
  w.run_for(5);
  EXPECT_EQ(ui->lifes_int, 0);
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  EXPECT_FALSE(follow->enabled());
  EXPECT_FALSE(car().player->is_invoking("failcrash"));
}

TEST_F(CarPlayer, FinishLineCompletesOnceAndCelebrates) {
  for (int mode : {0, 2, 1, 4}) {
    SCOPED_TRACE(mode);
    // The counter is shared by all runs of the loop and would otherwise carry the previous mode's
    // completion.
    completions = 0;
    start(mode, 0);
    auto& finish = zone("Finish");
    finish.size = {4, 4, 4};
    finish.game_object().transform().set_position({200, 0, 0});
    // Kinematic, so the car stays where the test puts it and gravity or a push cannot carry it out
    // of the box.
    car().body->set_kinematic(true);
    for (int pass = 0; pass < 2; ++pass) {
      car().obj->transform().set_position({200, 0, 0});
      w.frames(3);
      // The box reaches 2 units from its centre, so 30 is well outside. The second pass is then a
      // new entry, and the count of 1 shows that the first one used the finish up.
      car().obj->transform().set_position({200, 0, 30});
      w.frames(3);
    }
    const bool ends = mode <= 2;
    EXPECT_EQ(completions, ends ? 1 : 0);
    // In the modes that end here the collider is switched off after the first entry; in mode 4 it
    // stays on and nothing completes.
    EXPECT_EQ(finish.enabled(), !ends);
    EXPECT_FALSE(shown(ui->stuntsound));
    EXPECT_FALSE(shown(ui->deadlysound));
    w.run_for(1.1);
    EXPECT_EQ(shown(ui->dancecam[0]), ends);
    w->destroy(*root);
    w.frames(1);
  }
}

TEST_F(CarPlayer, DeadlyFinishSkidsTheCarToAStop) {
  start(1, 0);
  auto& control = car().obj->add_component<platform::VehicleController>();
  // Switched off so that the component's own update does not rewrite the inputs, and the values
  // read back are those the finish wrote.
  control.set_enabled(false);
  // Starts above zero so that the reset to 0 is visible.
  control.brakeInput = 0.5f;
  enter("Finish");
  EXPECT_FLOAT_EQ(control.brakeInput, 0);
  EXPECT_FLOAT_EQ(control.steerInput, 1);
  EXPECT_FLOAT_EQ(control.handbrakeInput, 1);
  EXPECT_TRUE(control.cutGas);
  EXPECT_FALSE(control.canControl);  // the held pedals no longer undo the skid
  w.frames(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(CarPlayer, CutSceneZonesHideTheCarAndCompleteEightSecondsLater) {
  struct Case {
    const char* tag;
    // A pointer to member lets one loop check both scenes, each with the zone that opens it.
    CarRun::ObjRef game::player_Car::*scene;
  };
  for (Case c : {Case{"Animation", &game::player_Car::cutscen}, Case{"Animationn", &game::player_Car::cutscen2}}) {
    SCOPED_TRACE(c.tag);
    completions = 0;
    start(0, 0);
    game::player_Car* player = car().player;
    auto& z = zone(c.tag);
    player->on_trigger_enter(z);
    // The car's object goes inactive at once, yet the move and the completion below still happen,
    // so neither may depend on the car being active.
    EXPECT_FALSE(car().obj->active_self());
    EXPECT_TRUE(shown(player->*c.scene));
    EXPECT_FALSE(z.enabled());
    w.run_for(1.1);
    EXPECT_TRUE(engine::near(car().obj->transform().position(), {50, 0.65f, 50}));
    EXPECT_FALSE(shown(ui->dancecam[0])) << "no dance in a cut scene";
    // 1.1 + 6.8 = 7.9 s since the zone, and the next 0.2 s passes the eighth second.
    w.run_for(6.8);
    EXPECT_EQ(completions, 0);
    w.run_for(0.2);
    EXPECT_EQ(completions, 1);
    w->destroy(*root);
    w.frames(1);
  }
}

TEST_F(CarPlayer, BarrierPushesTheCarUpAndForward) {
  start(0, 0);
  // Without gravity, the upward speed can come from the barrier's push alone.
  car().body->use_gravity = false;
  hit("Barrier");
  w.frames(2);
  EXPECT_GT(car().body->velocity().y, 0);
  EXPECT_GT(car().body->velocity().z, 0);
}

}  // namespace
