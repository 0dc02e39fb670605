// The fail component in a car level: the life a crash costs, the crash with no life
// left and its revive countdown, the revive, fail zones and the time trial's expiry.
#include <gtest/gtest.h>

#include <string>

#include "car_run_fixture.h"
#include "engine/physics/physics_types.h"
#include "game/car_levels/GCFailScript.h"
#include "platform/vehicle/VehicleCamera.h"

namespace {

using game::GCFailScript;

// Drives GCFailScript inside a small car scene and checks what it does to the lives, the panels,
// the camera and the clock. start() builds the scene and gives its fail component the references
// it works on. After that fallen() stages the state a fall leaves, hurdle() sends a collision
// through the car's player, and zone() adds further fail components with trigger boxes. A test
// then lets the world run and reads the outcome back through ui, fail and panel. Tests that loop
// over cases call next_case() before the next start(), since both work on the same world.
const engine::Vec3 kBack = car_run_test::kResetPoint + engine::Vec3{0, 1, 0};
// fallen() parks the car here, so car_back() turning true afterwards proves that the code under
// test moved it.
const engine::Vec3 kAway{0, 50, 0};

// The pointers and references belong to the scene of the latest start(). next_case() destroys that
// scene, so they must be filled again by start() before a test reads them.
struct CarFail : car_run_test::CarRun {
  GCFailScript* fail = nullptr;
  ObjRef panel, revive;
  platform::VehicleCamera* follow = nullptr;

  // The mode is stored before build() so that the scene comes up with it. The panel and the revive
  // button begin hidden, which lets a test see them open, and the closing frame runs the new scene
  // once before the test acts on it.
  void start(int lives, int mode = 0) {
    prefs("modeset", mode);
    build([&](game::GamePlayUI& g) {
      g.lifes_int = lives;
      follow = &g.rccam->add_component<platform::VehicleCamera>();
      g.rcc_canvas = ref("rcc_canvas");
      panel = ref("FailPanel", false);
      revive = ref("revive", false);
      fail = root->find_child("fail")->get_component<GCFailScript>();
      fail->FailPanel = panel;
      fail->CycleControlpanel = g.rcc_canvas;
      fail->CyccleCam = engine::Ref<engine::Behaviour>(follow);
      fail->revivefill = g.fill;
      fail->revivebtn = revive;
    });
    w.frames(1);
  }
  void next_case() {
    w->destroy(*root);
    w.frames(1);
  }
  car_run_test::Car& car() { return active(); }
  bool car_back() { return engine::near(car().obj->transform().position(), kBack); }
  // What a fall leaves behind: the panel open, the controls and the camera gone.
  void fallen() {
    panel->set_active(true);
    ui->rcc_canvas->set_active(false);
    ui->rccam->set_active(false);
    follow->set_enabled(false);
    car().obj->transform().set_position(kAway);
  }
  // Calls the player's collision handler directly with an object tagged "Hurdle", so the crash
  // happens at a known moment and needs no physics step.
  void hurdle() {
    auto& o = obj("Hurdle");
    o.set_tag("Hurdle");
    engine::Collision c;
    c.game_object = &o;
    car().player->on_collision_enter(c);
  }
  // The box is 20 wide and deep and 4 high, centred on the given point. The new component gets no
  // references here: it has to find the scene's panel and fill image by itself.
  GCFailScript& zone(engine::Vec3 at) {
    auto& z = obj("fail_zone");
    z.transform().set_position(at);
    auto& box = z.add_component<engine::BoxCollider>();
    box.size = {20, 4, 20};
    box.is_trigger = true;
    return z.add_component<GCFailScript>();
  }
  int events_named(const std::string& name) {
    int n = 0;
    for (auto& e : sdk->events()) n += e.name == name ? 1 : 0;
    return n;
  }
  float fill() { return ui->fill->fill_amount(); }
};

// A direct crash call costs a life for counts 1 to 3 and then undoes what fallen() staged. With 0,
// 4 or -1 the count, the open panel and the hidden controls stay as they were; 0 differs from the
// other two by starting the countdown.
TEST_F(CarFail, CrashTakesALifeOnlyWithOneToThreeLeft) {
  struct Case {
    int lives, left;
    bool back;
  };
  const Case cases[] = {{3, 2, true}, {2, 1, true}, {1, 0, true}, {0, 0, false}, {4, 4, false}, {-1, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lives);
    start(c.lives);
    fallen();
    fail->failcallcrash();
    EXPECT_EQ(ui->lifes_int, c.left);
    EXPECT_EQ(shown(panel), !c.back);
    EXPECT_EQ(shown(ui->rcc_canvas), c.back);
    EXPECT_EQ(shown(ui->rccam), c.back);
    EXPECT_EQ(follow->enabled(), c.back);
    EXPECT_EQ(car_back(), c.back);
    if (c.back) {
      EXPECT_EQ(ui->lives_txt->text(), std::to_string(c.left));
    }
    // One second is enough to pass the half-second delay before the countdown, so a countdown
    // started by mistake would show here.
    w.run_for(1);
    EXPECT_EQ(fail->Rsldr, c.lives == 0) << "the countdown only when no life is left";
    next_case();
  }
}

// At half speed 0.55 real seconds are just 0.275 s of game time. A delay counted in game time
// would still be pending at the second check, so the test tells the two clocks apart.
TEST_F(CarFail, CrashWithNoLifeStartsTheCountdownHalfASecondOfRealTimeLater) {
  start(0);
  w->time().set_time_scale(0.5f);
  fail->failcallcrash();
  w.run_for(0.45);
  EXPECT_FALSE(fail->Rsldr);
  EXPECT_FALSE(ui->rslider);
  w.run_for(0.1);
  EXPECT_TRUE(fail->Rsldr);
  EXPECT_TRUE(ui->rslider);
  EXPECT_TRUE(shown(revive));
  // The countdown has run for about 0.05 of its 10 seconds, which leaves the fill near 0.995,
  // within the tolerance.
  EXPECT_NEAR(fill(), 1, 0.01);
  EXPECT_FLOAT_EQ(scale(), 0.5f);
}

// The crash with no life left reaches the controller's fail hook, which opens the
// fail panel and offers the revive.
TEST_F(CarFail, HurdleWithNoLifeOpensTheFailPanelWithItsRevive) {
  // In mode 0 the level in the event name comes from "level_number1". The test in mode 1 stores
  // "level_number" instead.
  prefs("level_number1", 4);
  start(0);
  hurdle();
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  // The two short runs bracket the panel's opening between 0.05 and 0.15 s after the crash. The
  // later 0.4 s bring the total to 0.55 s, past the start of the countdown.
  w.run_for(0.05);
  EXPECT_FALSE(shown(panel));
  w.run_for(0.1);
  EXPECT_TRUE(shown(panel));
  EXPECT_EQ(events_named("Fail_Level_4"), 1);
  w.run_for(0.4);
  EXPECT_TRUE(fail->Rsldr);
  EXPECT_TRUE(ui->rslider);
  EXPECT_TRUE(shown(revive));
  EXPECT_EQ(ui->lifes_int, 0);
  EXPECT_FALSE(follow->enabled()) << "the camera waits for the revive";
}

// The countdown starts 0.5 s after the crash and lasts 10 s, so it ends at 10.5 s. At 5.5 s the
// fill is one half, at 10.4 s about 0.01 is left, and at 10.6 s it is over.
TEST_F(CarFail, CountdownDrainsTenSecondsOfRealTimeThenOnlyRestartAndHomeRemain) {
  start(0);
  hurdle();  // time runs at half speed: the countdown does not care
  w.run_for(0.5 + 5);
  EXPECT_TRUE(fail->Rsldr);
  EXPECT_NEAR(fill(), 0.5, 0.02);
  w.run_for(4.9);
  EXPECT_TRUE(fail->Rsldr);
  EXPECT_GT(fill(), 0);
  w.run_for(0.2);
  EXPECT_FALSE(fail->Rsldr);
  EXPECT_FALSE(ui->rslider);
  EXPECT_FALSE(shown(revive));
  EXPECT_FLOAT_EQ(fill(), 0);
  EXPECT_TRUE(shown(panel)) << "restart and home stay";
}

TEST_F(CarFail, SlideroffStopsTheCountdown) {
  start(0);
  hurdle();
  w.run_for(1);
  ASSERT_TRUE(fail->Rsldr);
  fail->slideroff();
  EXPECT_FALSE(fail->Rsldr);
  EXPECT_FALSE(ui->rslider);
  EXPECT_FALSE(shown(revive));
  EXPECT_TRUE(shown(panel));
  // Ten more seconds outlast what was left of the countdown, so neither flag may come back on in
  // that time.
  w.run_for(10);
  EXPECT_FALSE(fail->Rsldr || ui->rslider);
}

// The cases with no life go through the real crash, while the one with two lives starts from the
// staged fall. In both the count must be the same after the revive as before it.
TEST_F(CarFail, ReviveBringsTheCarBackWithoutGivingALife) {
  struct Case {
    int lives;
    double wait;  // real seconds from the crash to the revive
  };
  // The second revives before the countdown is on its way: it never starts.
  for (Case c : {Case{0, 1.0}, Case{0, 0.2}, Case{2, 0}}) {
    SCOPED_TRACE(testing::Message() << c.lives << " lives, revive after " << c.wait);
    start(c.lives);
    // Stored after the scene is up; the coins text has to show this value once the revive is done.
    prefs("coins", 25);
    if (c.lives == 0) hurdle();
    else fallen();
    w.run_for(c.wait);
    // Set by hand so that the check below shows the revive clearing it.
    ui->filamou = true;
    fail->revivefunctionality(0);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_TRUE(car_back());
    EXPECT_EQ(ui->lifes_int, c.lives);
    EXPECT_FALSE(shown(panel));
    EXPECT_TRUE(shown(ui->rcc_canvas));
    EXPECT_TRUE(shown(ui->rccam));
    EXPECT_TRUE(follow->enabled()) << "the view follows the car again";
    EXPECT_FALSE(fail->Rsldr || ui->rslider || ui->filamou);
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_EQ(ui->coins->text(), "25");
    // For the revive at 0.2 s this second runs past the 0.5 s mark, where the pending countdown
    // would otherwise have begun and shown itself in the flags.
    w.run_for(1);
    EXPECT_FALSE(fail->Rsldr || ui->rslider);
    EXPECT_FALSE(shown(panel));
    next_case();
  }
}

// Two lives and no life cover both outcomes of a crash, a spent life and a countdown. With the
// controller's instance cleared neither may happen, and ui still lets the test read the scene.
TEST_F(CarFail, CrashWithoutACarLevelControllerChangesNothing) {
  for (int lives : {2, 0}) {
    SCOPED_TRACE(lives);
    start(lives);
    fallen();
    game::GamePlayUI::inst = {};
    fail->failcallcrash();
    w.run_for(1);
    EXPECT_EQ(ui->lifes_int, lives);
    EXPECT_TRUE(shown(panel));
    EXPECT_FALSE(shown(ui->rcc_canvas));
    EXPECT_FALSE(car_back());
    EXPECT_FALSE(fail->Rsldr || ui->rslider);
    next_case();
  }
}

// The handler is called directly with a collider tagged "Krelly". At half speed 3.1 real seconds
// are 1.55 s of game time, so the panel appearing by then shows that the delay follows real time.
// The car's lives are left alone.
TEST_F(CarFail, KrellyFailsTheLevelThreeSecondsOfRealTimeLater) {
  prefs("level_number", 6);
  start(2, 1);
  GCFailScript& z = zone({0, -30, 0});
  auto& hero = obj("Krelly");
  hero.set_tag("Krelly");
  w->time().set_time_scale(0.5f);
  z.on_trigger_enter(hero.add_component<engine::BoxCollider>());
  w.run_for(2.9);
  EXPECT_FALSE(shown(panel));
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  w.run_for(0.2);
  EXPECT_TRUE(shown(panel)) << "a zone shows the scene's fail panel";
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_EQ(events_named("Fail_Level_6"), 1);
  EXPECT_EQ(ui->lifes_int, 2);
}

TEST_F(CarFail, TimeTrialExpiryFillsTheResultAtOnceAndFailsThreeSecondsLater) {
  prefs("level_number1", 3);
  start(2, 0);
  // The real score component fills its result texts; a build without it has none.
  engine::Component* score = root->find_child("score")->get_component("GCParkingbarScrip");
  const engine::TypeInfo* type = engine::Registry::global().find("GCParkingbarScrip");
  const engine::FieldInfo* level_text = type ? type->field("lvlnumb") : nullptr;
  engine::Ref<engine::Text> shown_level;
  if (score && level_text) {
    shown_level = widget<engine::Text>("lvlnumb");
    // Points the score component's level text at a widget of the test, found through reflection by
    // field name, so the number written there can be read back.
    ASSERT_TRUE(level_text->set_target(score, 0, &shown_level->game_object()));
  }
  w->time().set_time_scale(0.5f);
  fail->levelfaildelaycall();
  if (shown_level) {
    EXPECT_EQ(shown_level->text(), "3") << "at once";
  }
  w.run_for(2.9);
  EXPECT_FALSE(shown(panel));
  w.run_for(0.2);
  EXPECT_TRUE(shown(panel));
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_EQ(events_named("Fail_Level_3"), 1);
}

// A car level has no rider: its fail zones spend the car's lives and put it back.
TEST_F(CarFail, CarInAFailZoneSpendsACarLife) {
  struct Case {
    int lives, left;
    bool back;
  };
  // Unlike the direct crash call, a zone also takes a life from a count above three: 5 becomes 4
  // and the car goes back.
  const Case cases[] = {{3, 2, true}, {2, 1, true}, {1, 0, true}, {5, 4, true}, {0, 0, false}, {-1, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lives);
    start(c.lives);
    ui->heart1->set_active(true);
    ui->heart2->set_active(true);
    zone({0, -30, 0});
    // Clears the trigger message of the previous row, which would otherwise satisfy the check in
    // this one.
    engine::console().clear();
    // Here the car is moved into the box and the world's own frames must detect the overlap; the
    // handler is not called by the test.
    car().obj->transform().set_position({0, -30, 0});
    w.frames(3);
    EXPECT_TRUE(w.logged("nameTriggercar0"));
    EXPECT_EQ(ui->lifes_int, c.left);
    EXPECT_EQ(car_back(), c.back);
    if (c.back) {
      EXPECT_EQ(ui->lives_txt->text(), std::to_string(c.left));
    }
    // Both hearts were switched on above. Going from 2 to 1 hides heart2 and going from 1 to 0
    // hides heart1; the other counts hide neither.
    EXPECT_EQ(shown(ui->heart2), c.lives != 2);
    EXPECT_EQ(shown(ui->heart1), c.lives != 1);
    w.run_for(4);
    EXPECT_EQ(shown(panel), c.lives == 0) << "no life left: the fail panel with its revive";
    // The scene's component and the zone's are separate objects, and the countdown may run on
    // whichever is the current instance, so both are asked.
    EXPECT_EQ(fail->Rsldr || GCFailScript::inst->Rsldr, c.lives == 0);
    EXPECT_EQ(ui->lifes_int, c.left);
    next_case();
  }
}

// The boxes lie 100 apart and are 20 wide, so the car touches one at a time. Each visit costs one
// life, 3 to 2 to 1, although b alone is the instance.
TEST_F(CarFail, EveryZoneActsAndTheLastActivatedIsTheInstance) {
  start(3);
  GCFailScript& a = zone({0, -30, 0});
  GCFailScript& b = zone({100, -30, 0});
  EXPECT_EQ(GCFailScript::inst.get(), &b);
  EXPECT_EQ(a.FailPanel.get(), panel.get());
  EXPECT_EQ(b.revivefill.get(), ui->fill.get());
  for (engine::Vec3 at : {engine::Vec3{0, -30, 0}, engine::Vec3{100, -30, 0}}) {
    car().obj->transform().set_position(at);
    w.frames(3);
  }
  EXPECT_EQ(ui->lifes_int, 1);
  EXPECT_TRUE(car_back());
}

}  // namespace
