// Level templates as built from a level file: each kind of piece becomes the object
// its components expect, and the pieces that talk to the scene find its objects.
#include <gtest/gtest.h>

#include <string>

#include "content/build_list.h"
#include "content/levels/level_loader.h"
#include "content/levels/level_template.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/ui/button.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/OnHitSound.h"
#include "game/car_levels/cpgetter.h"
#include "support/test_world.h"

namespace {

// Both tests that build this level parse it as mode 0, index 0. Pieces are looked up by their
// names, so a renamed piece needs its table row or lookup renamed too. The start piece has no name
// and is found as "OnLevelStart".
const char* kEveryKind = R"({"title": "All", "pieces": [
  {"kind": "road", "name": "Road", "at": [0, -0.25, 50], "size": [12, 0.5, 120]},
  {"kind": "ramp", "name": "Ramp", "at": [0, 1, 30], "rot": [-15, 0, 0], "size": [12, 0.5, 12]},
  {"kind": "zone", "name": "Zone", "at": [0, 1, 20], "size": [12, 4, 2], "tag": "stunton"},
  {"kind": "obstacle", "name": "Hurdle", "at": [3, 0.6, 40], "size": [4, 1.2, 0.8], "tag": "Hurdle"},
  {"kind": "prop", "name": "Ball", "at": [4, 0.4, 45], "tag": "Football"},
  {"kind": "coin", "name": "Coin", "at": [0, 0.9, 10]},
  {"kind": "star", "name": "Star", "at": [0, 0.9, 12]},
  {"kind": "magnet", "name": "Magnet", "at": [0, 0.9, 14]},
  {"kind": "heart", "name": "Heart", "at": [0, 0.9, 16]},
  {"kind": "checkpoint", "name": "Check", "at": [0, 1.5, 18]},
  {"kind": "cpgetter", "name": "CP1", "at": [0, 1.5, 60], "next": "CP2"},
  {"kind": "cpgetter", "name": "CP2", "at": [0, 1.5, 70]},
  {"kind": "reset", "name": "Reset", "at": [0, 0.5, 22]},
  {"kind": "hammer", "name": "Hammer", "at": [0, 2.5, 80], "period": 3},
  {"kind": "explosive_barrel", "name": "Boom", "at": [9, 0.55, 80]},
  {"kind": "deco_car", "name": "Parked", "at": [-10, 0.6, 40], "cars": 2},
  {"kind": "rotator", "name": "Orbit", "at": [-12, 2, 40], "target": [-14, 2, 40]},
  {"kind": "spinner", "name": "Spin", "at": [12, 2, 40], "axes": "xz"},
  {"kind": "finish", "name": "Finish", "at": [0, 2.5, 100], "dancepos": [0, 0.6, 105]},
  {"kind": "start", "at": [0, 1.5, 0]},
  {"kind": "walkup", "name": "WalkUp", "at": [-20, 1.5, 40]},
  {"kind": "fail_zone", "name": "FailFloor", "at": [0, -14, 50], "size": [200, 4, 300]}],
  "route": [{"at": [0, 0, 20], "speed_kmh": 50}, {"at": [0, 0, 110], "speed_kmh": 40}]})";

// One row of expectations for a named piece. Components are given by registered type name, so a
// row can check a type whose header is not included here.
struct Expect {
  const char* name;
  const char* tag;
  const char* component;  // a registered type on the object, or "" for none to check
  int collider;           // 0 none, 1 solid, 2 trigger
  bool body;              // has a rigid body
};

// Takes the level text through the whole path: parse, make a template, instantiate it in a bare
// world, then inspect the resulting objects. No scene is loaded, so only links inside the level
// itself are checked here.
TEST(LevelTemplate, EveryKindOfPieceBuildsWhatItsComponentsExpect) {
  content::register_types();
  testing_support::TestWorld w;
  auto load = content::levels::parse_level(kEveryKind, "test.json", 0, 0);
  ASSERT_TRUE(load.level) << load.error;
  auto tpl = content::levels::make_level_template(*load.level);
  engine::GameObject& level = w->instantiate(*tpl);
  // The name carries the mode and a one-based, two-digit level number: mode 0, index 0 gives
  // "Level_M0_01".
  EXPECT_EQ(level.name(), "Level_M0_01");

  const Expect table[] = {
      {"Road", "Untagged", "", 1, false},        {"Ramp", "Untagged", "", 1, false},
      {"Zone", "stunton", "", 2, false},         {"Hurdle", "Hurdle", "", 1, false},
      {"Ball", "Football", "", 1, true},         {"Coin", "coin", "coin_magnet", 2, false},
      {"Star", "star", "", 2, false},            {"Magnet", "magnet", "magnet", 2, false},
      {"Heart", "lifeheart", "", 2, false},      {"Check", "checkpoint", "", 2, false},
      {"CP1", "Untagged", "cpgetter", 2, false}, {"Reset", "reset", "", 2, false},
      {"Hammer", "Untagged", "HammerSc", 2, false}, {"Boom", "Untagged", "OnHitSound", 1, false},
      {"Parked", "Untagged", "Car_Active", 1, false}, {"Orbit", "Untagged", "rotation", 0, false},
      {"Spin", "Untagged", "rotation1", 0, false}, {"Finish", "Finish", "", 2, false},
      {"WalkUp", "Untagged", "chk_triggers", 2, true},
  };
  // CP2 and the start piece have no row; they are checked after the loop. A new kind of piece is
  // covered only once it gets a row here.
  for (const Expect& e : table) {
    // Adds the piece's name to a failure message, since all rows share the same assertions.
    SCOPED_TRACE(e.name);
    engine::GameObject* o = level.find_child(e.name);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag(), e.tag);
    // An empty component string ends at once, so its first character is zero and the lookup is
    // skipped.
    if (*e.component) {
      EXPECT_NE(o->get_component(e.component), nullptr);
    }
    // Asking for the base type accepts a collider of whatever shape. A row with 0 demands that
    // there is none at all.
    auto* c = o->get_component<engine::Collider>();
    if (e.collider == 0) {
      EXPECT_EQ(c, nullptr);
    } else {
      ASSERT_NE(c, nullptr);
      // A row value of 2 wants a trigger and 1 wants a solid collider, so both cases fit in one
      // comparison.
      EXPECT_EQ(c->is_trigger, e.collider == 2);
    }
    EXPECT_EQ(o->get_component<engine::Rigidbody>() != nullptr, e.body);
  }
  // The finish is a box (the car player switches that box off), with its own dance spot.
  EXPECT_NE(level.find_child("Finish")->get_component<engine::BoxCollider>(), nullptr);
  // The dance spot comes from the finish piece's own "dancepos" entry, not from a separate piece.
  ASSERT_NE(level.find_child("dancepos"), nullptr);
  EXPECT_TRUE(level.find_child("dancepos")->compare_tag("dancepos"));
  // The start point: "OnLevelStart" with its "InitialPoint".
  engine::GameObject* point = level.find_child("OnLevelStart/InitialPoint");
  ASSERT_NE(point, nullptr);
  // The height is that of the start piece's "at" value, [0, 1.5, 0].
  EXPECT_FLOAT_EQ(point->transform().position().y, 1.5f);
  // A checkpoint chain: the next one waits hidden.
  auto* cp1 = level.find_child("CP1")->get_component<game::cpgetter>();
  // The "next" name in CP1's entry has to be resolved to the built object, although CP2 comes
  // later in the list.
  EXPECT_EQ(cp1->NExtcp.get(), level.find_child("CP2"));
  EXPECT_EQ(cp1->thiscp.get(), level.find_child("CP1"));
  // Only CP2's own active flag is off; find_child still returns the hidden object.
  EXPECT_FALSE(level.find_child("CP2")->active_self());
  // The hammer's swing sounds the hit half way through each turn.
  auto* swing = level.find_child("Hammer")->get_component<engine::Animator>();
  ASSERT_NE(swing, nullptr);
  EXPECT_TRUE(swing->has_state("Swing"));
  // The barrel leaves an explosion that pushes bodies away.
  auto* boom = level.find_child("Boom")->get_component<game::OnHitSound>();
  EXPECT_TRUE(boom->Explode);
  ASSERT_TRUE(boom->ExplosionEffect);
  // The effect is checked through the barrel's reference, without setting the barrel off.
  EXPECT_NE(w->inspect(*boom->ExplosionEffect).get_component("ExplosionForce"), nullptr);
  // Decoration cars: one look of the two is shown.
  engine::GameObject* parked = level.find_child("Parked");
  w.frames(1);
  // The two flags must differ, so exactly one look is on. Which one it is does not matter to the
  // test.
  EXPECT_NE(parked->find_child("car1")->active_self(), parked->find_child("car2")->active_self());
}

// In the scene, the level's pieces find the scene's captions and buttons.
TEST(LevelTemplate, PiecesFindTheScenesCaptionsAndButtons) {
  content::register_types();
  testing_support::TestWorld w;
  // Mode 1 with index 2 picks the third deadly level. This has to be stored before GamePlay loads,
  // and the level is then found under the deadly handler.
  w.prefs().set_int("modeset", 1);
  w.prefs().set_int("level_number", 2);
  w->set_build_list(content::build_list());
  w->load_scene_now(w->build_index_of("GamePlay"));
  w.frames(2);
  auto* ui = game::GamePlayUI::inst.get();
  ASSERT_NE(ui, nullptr);
  engine::GameObject* level = ui->levelsdeadly_handler->child(0);
  ASSERT_NE(level, nullptr);
  auto* cp = level->find_child("CP1")->get_component<game::cpgetter>();
  ASSERT_NE(cp, nullptr);
  // The captions belong to the scene rather than the level, so they are looked up from the UI
  // object and compared by identity.
  EXPECT_EQ(cp->pointsavedtext.get(), ui->game_object().find_child("Canvas/pointsavedtext"));
  EXPECT_EQ(cp->cpsound.get(), ui->game_object().find_child("Canvas/cpsound"));
  engine::GameObject* interact = ui->game_object().find_child("Canvas/Interact");
  ASSERT_NE(interact, nullptr);
  auto& click = interact->get_component<engine::Button>()->on_click;
  // Exactly one handler is expected: with none the button would do nothing, and a second would run
  // another operation on the same click.
  ASSERT_EQ(click.size(), 1u);
  EXPECT_EQ(click[0].target.get(), level->find_child("WalkUp"));
  // The handler is stored as a target object plus an operation name, so both have to match the
  // level's WalkUp piece.
  EXPECT_EQ(click[0].operation, "go_in");
}

}  // namespace

namespace {

// Stands in for the start sequence's component where the build has none yet.
class StartPointProbe : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> InitialPoint;
  static void reflect(engine::TypeBuilder<StartPointProbe>& t) { t.field("InitialPoint", &StartPointProbe::InitialPoint); }
};

// Checks that the level builder fills the start component's InitialPoint through reflection,
// whichever class is registered under "OnLevelStart".
TEST(LevelTemplate, TheStartComponentIsHandedItsStartPoint) {
  content::register_types();
  // The probe is added only if the name is free. The registry is global, so a probe added here
  // stays registered for later tests in the same process.
  if (!engine::Registry::global().find("OnLevelStart")) engine::Registry::global().add<StartPointProbe>("OnLevelStart");
  const engine::TypeInfo* type = engine::Registry::global().find("OnLevelStart");
  testing_support::TestWorld w;
  auto load = content::levels::parse_level(kEveryKind, "test.json", 0, 0);
  ASSERT_TRUE(load.level) << load.error;
  engine::GameObject& level = w->instantiate(*content::levels::make_level_template(*load.level));
  engine::GameObject* holder = level.find_child("OnLevelStart");
  ASSERT_NE(holder, nullptr);
  engine::Component* start = holder->get_component("OnLevelStart");
  ASSERT_NE(start, nullptr);
  // The field is read by name through the type record, because the concrete class may be the probe
  // or another component. Index 0 addresses a single reference.
  EXPECT_EQ(type->field("InitialPoint")->target(start, 0), level.find_child("OnLevelStart/InitialPoint"));
}

}  // namespace
