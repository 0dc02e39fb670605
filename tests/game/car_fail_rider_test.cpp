// The fail component in a level with a bicycle level controller: the controller's
// panels replace the scene's half a second after activation, and a rider falling into
// a fail zone spends the controller's lives.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"
#include "game/car_levels/GCFailScript.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/level_hooks.h"
#include "game/game_types.h"
#include "platform/bicycle/BicycleCamera.h"
#include "support/test_world.h"

namespace {

using game::GCFailScript;
namespace hooks = game::level_hooks;

// Puts GCFailScript in a level led by a bicycle controller, which it reaches by this registered
// name instead of by a C++ type. The fixture registers CycleStandIn under the name if it is free,
// and build() links the controller's fields through reflection, so the tests run the same against
// either controller. start() builds the level and clears the car controller; fall() then sends the
// rider's collider into the zone. The controller's panels come in half a second after activation,
// so a test about them must let that time pass before the fall.
constexpr const char* kCycle = "CicleGameManager";

// Stands in for the bicycle level controller while none is built in: its lives, its
// panels and its rider's reset, counted.
class CycleStandIn : public engine::Behaviour {
 public:
  // Static, so the count is shared by the controllers of successive cases and has to be set back
  // to zero before a fall is measured.
  static inline int resets = 0;
  int lifes_int = 0;
  engine::Ref<engine::Text> lives_txt;
  engine::Ref<engine::GameObject> FailPanel, CycleControls;
  engine::Ref<platform::BicycleCamera> CycleCamera;
  void Resetorg() { ++resets; }
  // The names are what the fail component and the test helpers look up, so they must match the
  // strings used in point() and in the hooks calls.
  static void reflect(engine::TypeBuilder<CycleStandIn>& t) {
    t.field("lifes_int", &CycleStandIn::lifes_int)
        .field("lives_txt", &CycleStandIn::lives_txt)
        .field("FailPanel", &CycleStandIn::FailPanel)
        .field("CycleControls", &CycleStandIn::CycleControls)
        .field("CycleCamera", &CycleStandIn::CycleCamera)
        .op("Resetorg", &CycleStandIn::Resetorg);
  }
};

struct RiderFail : ::testing::Test {
  testing_support::TestWorld w;
  bool stand_in = false;
  engine::GameObject* root = nullptr;
  engine::Component* cycle = nullptr;
  GCFailScript* fail = nullptr;
  engine::GameObject *scene_panel = nullptr, *scene_controls = nullptr;
  engine::GameObject *panel = nullptr, *controls = nullptr, *camera = nullptr, *rider = nullptr;
  engine::Text* lives = nullptr;

  // The game's types are registered first, so a controller of their own keeps the name. The
  // registry is global and outlasts one test, which is why stand_in compares the registered type
  // instead of noting whether this constructor added it.
  RiderFail() {
    game::register_types();
    auto& r = engine::Registry::global();
    if (!r.find(kCycle)) r.add<CycleStandIn>(kCycle);
    stand_in = r.find(kCycle)->type == typeid(CycleStandIn);
    CycleStandIn::resets = 0;
  }

  engine::GameObject& obj(const std::string& name, bool active = true) {
    auto& o = w->create_object(name, root);
    o.set_active(active);
    return o;
  }
  void point(const char* field, engine::GameObject& o) {
    const engine::FieldInfo* f = engine::Registry::global().find(typeid(*cycle))->field(field);
    ASSERT_TRUE(f && f->set_target(cycle, 0, &o)) << field;
  }

  // The zone starts with the scene's own panel and controls, distinct from the controller's, so a
  // later swap can be told from no swap. Without a controller those scene objects are all it has.
  void build(bool with_cycle) {
    engine::World::BuildScope scope(w.world());
    root = &w->create_object("Level");
    scene_panel = &obj("ScenePanel", false);
    scene_controls = &obj("SceneControls", false);
    panel = &obj("FailPanel", false);
    controls = &obj("CycleControls", false);
    camera = &obj("CycleCamera", false);
    camera->add_component<platform::BicycleCamera>();
    lives = &obj("lives_txt").add_component<engine::Text>();
    rider = &obj("Cyclist");
    rider->set_tag("Player");
    rider->add_component<engine::BoxCollider>();
    if (with_cycle) {
      cycle = &engine::Registry::global().find(kCycle)->add(obj("CycleManager"));
      point("FailPanel", *panel);
      point("CycleControls", *controls);
      point("CycleCamera", *camera);
      point("lives_txt", lives->game_object());
    }
    auto& zone = obj("fail_zone");
    zone.add_component<engine::BoxCollider>().is_trigger = true;
    fail = &zone.add_component<GCFailScript>();
    fail->FailPanel = scene_panel->ref();
    fail->CycleControlpanel = scene_controls->ref();
  }
  // The world is shared by the cases of one test, and an earlier case may have left time at half
  // speed, so the scale goes back to 1.
  void start(bool with_cycle) {
    build(with_cycle);
    game::GamePlayUI::inst = {};  // a bicycle level has no car level controller
    w->time().set_time_scale(1);
    w.frames(1);
  }
  // Reads the lives by field name because the controller may be of another type than CycleStandIn.
  int cycle_lives() {
    int n = 0;
    EXPECT_TRUE(hooks::get_int(*cycle, "lifes_int", n));
    return n;
  }
  static bool shown(const engine::GameObject* o) { return o && o->active_in_hierarchy(); }
  // Calls the trigger handler directly, so the fall happens once and at a known moment, with no
  // physics step involved.
  void fall() { fail->on_trigger_enter(*rider->get_component<engine::BoxCollider>()); }
};

// The checks at 0.4 and 0.6 s bracket the swap. Without a controller the scene's panel and
// controls must remain and the camera reference must stay empty.
TEST_F(RiderFail, SetTakesTheControllersPanelsHalfASecondAfterActivation) {
  for (bool with_cycle : {true, false}) {
    SCOPED_TRACE(with_cycle);
    start(with_cycle);
    w.run_for(0.4);
    EXPECT_EQ(fail->FailPanel.get(), scene_panel);
    EXPECT_EQ(fail->CycleControlpanel.get(), scene_controls);
    w.run_for(0.2);
    EXPECT_EQ(fail->FailPanel.get(), with_cycle ? panel : scene_panel);
    EXPECT_EQ(fail->CycleControlpanel.get(), with_cycle ? controls : scene_controls);
    EXPECT_EQ(fail->CyccleCam ? &fail->CyccleCam->game_object() : nullptr, with_cycle ? camera : nullptr);
    w->destroy(*root);
    w.frames(1);
  }
}

TEST_F(RiderFail, RiderInAFailZoneSpendsTheControllersLives) {
  struct Case {
    int lives, left;
    bool back;     // put back, panels as after a revive
    bool failed;   // the fail panel is open 4 s later
  };
  // With three lives the zone also fails the level, as the game has always done.
  const Case cases[] = {{0, 0, false, true},  {1, 0, true, false},  {2, 1, true, false},
                        {3, 2, true, true},   {4, 4, false, false}, {-1, -1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lives);
    start(true);
    ASSERT_TRUE(hooks::set_int(*cycle, "lifes_int", c.lives));
    w.run_for(0.6);  // the controller's panels are in
    // Zeroed after the panels are in, so the count covers the fall alone.
    CycleStandIn::resets = 0;
    engine::console().clear();
    w->time().set_time_scale(0.5f);
    fall();
    EXPECT_TRUE(w.logged("nameTriggerCyclist"));
    EXPECT_EQ(cycle_lives(), c.left);
    EXPECT_EQ(shown(controls), c.back);
    EXPECT_EQ(shown(camera), c.back);
    if (c.back) {
      EXPECT_EQ(lives->text(), std::to_string(c.left));
    }
    if (stand_in) {
      EXPECT_EQ(CycleStandIn::resets, c.back ? 2 : 0) << "revider and the zone each put the rider back";
    }
    w.run_for(4);
    EXPECT_EQ(shown(panel), c.failed);
    EXPECT_FALSE(shown(scene_panel)) << "the controller's panel, not the scene's";
    // Time was halved before the fall; the delayed fail in this row sets it back to 1.
    if (c.lives == 3) {
      EXPECT_FLOAT_EQ(w->time().time_scale(), 1);
    }
    w->destroy(*root);
    w.frames(1);
  }
}

// Two lives is a count that a rider's fall would lower to 1, so finding 2 afterwards shows that
// the untagged collider was ignored. The crash call finds no car controller and must leave the
// bicycle's lives alone too.
TEST_F(RiderFail, OtherCollidersAndCrashesWithoutACarControllerDoNothing) {
  start(true);
  ASSERT_TRUE(hooks::set_int(*cycle, "lifes_int", 2));
  w.run_for(0.6);
  rider->set_tag("Untagged");
  fall();
  fail->failcallcrash();  // the cyclist's crash: a bicycle level has no car lives
  w.run_for(4);
  EXPECT_EQ(cycle_lives(), 2);
  EXPECT_FALSE(shown(panel));
  EXPECT_FALSE(fail->Rsldr);
  EXPECT_FALSE(w.logged_part("nameTrigger"));
}

}  // namespace
