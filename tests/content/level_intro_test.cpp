// The level file's intro flight and fail zones: how they read, what a bad one says, what
// the template builds of them, and a whole level start in the "GamePlay" scene with each
// kind of intro.
#include <gtest/gtest.h>

#include <string>

#include "content/build_list.h"
#include "content/levels/level_loader.h"
#include "content/levels/level_template.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/ui/button.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/trackcamani.h"
#include "game/car_levels/trackcamani2.h"
#include "platform/timeline/TimelinePlayer.h"
#include "support/test_world.h"

using content::levels::parse_level;
using content::levels::PieceKind;

namespace {

// The trailing comma lets this be pasted between "title" and "pieces" in level(). The points lie
// on one straight line, 30 m apart, so the way out is 60 m. Only the middle one carries a "rot",
// which shows that the field may be left out.
const char* kIntro = R"("intro": {"speed": 10, "rotation": 2, "points": [
    {"at": [0, 10, 0]}, {"at": [0, 10, 30], "rot": [10, 180, 0]}, {"at": [0, 10, 60]}]},)";

// Puts the intro before "pieces", so that text is either empty or ends with a comma, and puts the
// extra piece after the finish, so that text starts with a comma. Road and Finish take places 0
// and 1, which is why an extra piece is reported as pieces[2]. FailFloor comes last.
std::string level(const std::string& intro, const std::string& extra_piece = "") {
  return R"({"title": "Test", )" + intro + R"(
  "pieces": [
    {"kind": "road", "name": "Road", "at": [0, -0.25, 50], "size": [12, 0.5, 120]},
    {"kind": "finish", "name": "Finish", "at": [0, 2.5, 100]})" +
         extra_piece + R"(,
    {"kind": "fail_zone", "name": "FailFloor", "at": [0, -14, 50], "size": [200, 4, 300]}],
  "route": [{"at": [0, 0, 20], "speed_kmh": 50}, {"at": [0, 0, 120], "speed_kmh": 40}]})";
}

// Gives the first piece of the kind in file order, or null. The pointer leads into the level's own
// list, so the level must outlive it.
const content::levels::Piece* find(const content::levels::LevelInfo& l, PieceKind k) {
  for (auto& p : l.pieces)
    if (p.kind == k) return &p;
  return nullptr;
}

TEST(LevelIntro, ReadsThePathAndTheFailZone) {
  auto load = parse_level(level(kIntro, R"(, {"kind": "fail_zone", "name": "Pit", "at": [0, -8, 50],
      "size": [40, 4, 40]})"), "mode0/level_01.json", 0, 0);
  ASSERT_TRUE(load.level) << load.error;
  const auto* intro = find(*load.level, PieceKind::Intro);
  ASSERT_NE(intro, nullptr);
  // The file gives the intro no name. The loader supplies this one, and the template test below
  // finds the camera by it.
  EXPECT_EQ(intro->name, "new_zu_camera ani track");
  ASSERT_EQ(intro->path.size(), 3u);
  EXPECT_FLOAT_EQ(intro->speed, 10);
  EXPECT_FLOAT_EQ(intro->rotation, 2);
  EXPECT_TRUE(engine::near(intro->path[1].rot, {10, 180, 0}));
  // Out 60 m at 10 m/s, back 30 m at 40 m/s.
  EXPECT_FLOAT_EQ(content::levels::intro_flight_seconds(*intro), 6.75f);
  // Pit is written before FailFloor, so it is the fail zone found here: its size is 40 by 4 by 40,
  // where the floor's is 200 by 4 by 300.
  const auto* pit = find(*load.level, PieceKind::FailZone);
  ASSERT_NE(pit, nullptr);
  EXPECT_TRUE(engine::near(pit->size, {40, 4, 40}));
  auto plain = parse_level(level(""), "mode0/level_01.json", 0, 0);
  ASSERT_TRUE(plain.level);
  EXPECT_EQ(find(*plain.level, PieceKind::Intro), nullptr) << "the intro is optional";
}

TEST(LevelIntro, ABadIntroOrFailZoneNamesTheField) {
  struct Case {
    std::string intro, piece, error;
  };
  // Each case breaks either the intro or the added piece and leaves the other empty. An intro is
  // accepted only as a top-level field, so a piece of kind "intro" is unknown even though the
  // loaded intro sits among the pieces. The last Pit is centred on (0, 0, 20), exactly where
  // route[0] stands.
  const Case cases[] = {
      {R"("intro": {"points": [{"at": [0, 1, 0]}]},)", "", "intro: points: must be a list of 2 to 32 points"},
      {R"("intro": {"points": [{"at": [0, 1, 0]}, {"rot": [0, 0, 0]}]},)", "", "intro.points[1]: at: missing"},
      {R"("intro": {"speed": 0, "points": [{"at": [0, 1, 0]}, {"at": [0, 1, 9]}]},)", "",
       "intro: speed: must be between 0.5 and 500"},
      {R"("intro": {"points": [{"at": [0, 1, 0]}, {"at": [0, 1, 9], "look": 1}]},)", "",
       "intro.points[1]: look: unknown field"},
      {R"("intro": [1, 2],)", "", "level: intro: must be a JSON object"},
      {"", R"(, {"kind": "fail_zone", "at": [0, -8, 50]})", "pieces[2]: size: missing"},
      {"", R"(, {"kind": "intro", "at": [0, 1, 0]})", "kind: unknown kind \"intro\""},
      {"", R"(, {"kind": "fail_zone", "name": "Pit", "at": [0, 0, 20], "size": [4, 4, 4]})",
       "pieces[2] \"Pit\": at: the route passes through it (route[0])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    auto load = parse_level(level(c.intro, c.piece), "mode0/level_01.json", 0, 0);
    EXPECT_FALSE(load.level);
    // Looks for a part of the line, because the error starts with the file it came from.
    EXPECT_NE(load.error.find(c.error), std::string::npos) << load.error;
  }
}

TEST(LevelIntro, TheTemplateBuildsTheFlightAndTheFailZone) {
  content::register_types();
  testing_support::TestWorld w;
  auto load = parse_level(level(kIntro, R"(, {"kind": "fail_zone", "name": "Pit", "at": [0, -8, 50],
      "size": [40, 4, 40]})"), "mode0/level_01.json", 0, 0);
  ASSERT_TRUE(load.level) << load.error;
  auto tpl = content::levels::make_level_template(*load.level);
  engine::GameObject& proto = w->inspect(*tpl);
  // The level brings its own "ani cams" parent for the flight, with the same name as the object in
  // the scene. This is why any() below can tell the two apart.
  engine::GameObject* cam = proto.find_child("ani cams/new_zu_camera ani track");
  ASSERT_NE(cam, nullptr);
  auto* flight = cam->get_component<game::trackcamani2>();
  ASSERT_NE(flight, nullptr);
  ASSERT_EQ(flight->targets.size(), 3u);
  EXPECT_FLOAT_EQ(flight->speed, 10);
  EXPECT_FLOAT_EQ(flight->rotation, 2);
  EXPECT_TRUE(engine::near(flight->targets[2]->transform().local_position(), {0, 10, 60}));
  EXPECT_TRUE(engine::near(cam->transform().local_position(), {0, 10, 0})) << "it starts on the first point";
  engine::GameObject* pit = proto.find_child("Pit");
  ASSERT_NE(pit, nullptr);
  ASSERT_NE(pit->get_component<engine::BoxCollider>(), nullptr);
  EXPECT_TRUE(pit->get_component<engine::BoxCollider>()->is_trigger);
  // The fail component is expected exactly when its type is registered, so the check holds in a
  // build with it and in one without it.
  const bool fail_built = engine::Registry::global().find("GCFailScript") != nullptr;
  EXPECT_EQ(pit->get_component("GCFailScript") != nullptr, fail_built);
}

TEST(LevelIntro, ShippedLevelsUseBothIntrosAndFailZones) {
  int paths = 0, plain = 0, pits = 0;
  // A level counts once, under paths or under plain. Both kinds must ship, since the level starts
  // below play level 0 for the scene's cameras and level 1 for a flight of its own.
  for (const auto& l : content::levels::all_levels()) {
    (find(l, PieceKind::Intro) ? paths : plain) += 1;
    for (auto& p : l.pieces) pits += p.kind == PieceKind::FailZone;
  }
  EXPECT_GE(paths, 1);
  EXPECT_GE(plain, 1);
  EXPECT_GE(pits, 1);
}

// A level start in the "GamePlay" scene, from the stored choice.
struct LevelStart : ::testing::Test {
  testing_support::TestWorld w;
  game::GamePlayUI* ui = nullptr;
  LevelStart() { content::register_types(); }
  // Stores the choice, loads the scene and runs one frame before taking the UI. The skip flag is
  // static and would carry over from an earlier test, so it is cleared first. Each mode keeps its
  // level under its own key, and the index counts from 0: start(0, 1) is the second stunt level.
  void start(int mode, int index) {
    game::GamePlayUI::restartskip = false;
    w.prefs().set_int("modeset", mode);
    w.prefs().set_int(mode == 0 ? "level_number1" : (mode == 1 ? "level_number" : "level_number2"), index);
    w->set_build_list(content::build_list());
    w->load_scene_now(w->build_index_of("GamePlay"));
    w.frames(1);
    ui = game::GamePlayUI::inst.get();
    ASSERT_NE(ui, nullptr);
  }
  // The car is held by making its body kinematic, so this turns false at the moment the player
  // gets control.
  bool held() { return ui->active_car()->get_component<engine::Rigidbody>()->is_kinematic(); }
  // An empty reference counts as hidden, and so does an object whose parent is switched off.
  bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->active_in_hierarchy(); }
  bool driving() { return shown(ui->rcc_cam) && shown(ui->rcc_btns) && shown(ui->rcc_canvas); }
  // Shown or hidden; the scene's own (a child of its root) when `scenes` is set.
  engine::GameObject* any(const std::string& name, bool scenes = false) {
    engine::GameObject* found = nullptr;
    // The callback returns true to go on, so the walk stops at the first match. Prototypes are
    // passed over because a level's template holds objects of the same names that are not part of
    // the running scene.
    w->for_each_object([&](engine::GameObject& o) {
      const bool at_root = o.parent() && o.parent()->name() == "GamePlay";
      if (!o.is_prototype() && o.name() == name && (!scenes || at_root)) found = &o;
      return found == nullptr;
    });
    return found;
  }
  engine::GameObject* path_cam() { return any("new_zu_camera ani track"); }
};

TEST_F(LevelStart, TheCameraIntroHoldsTheCarThenTheCountsEndLetsItGo) {
  start(0, 0);
  ASSERT_EQ(path_cam(), nullptr) << "the first stunt level flies the scene's three cameras";
  EXPECT_TRUE(held());
  w.run_for(1);
  EXPECT_FALSE(driving());
  EXPECT_TRUE(shown(ui->Startraceview));
  EXPECT_TRUE(held());
  // The two checks bracket the release: still held at 5.9 s, free by 6.2 s.
  w.run_for(4.9);  // 5.9 s
  EXPECT_TRUE(held());
  w.run_for(0.3);  // 6.2 s
  EXPECT_FALSE(held());
  EXPECT_TRUE(driving());
  EXPECT_FALSE(shown(ui->Startraceview));
  EXPECT_FALSE(any("ani cams", true)->active_self());
  for (auto& l : ui->carlights) EXPECT_FALSE(l->active_self());
}

TEST_F(LevelStart, EveryWayPastTheIntroLetsTheCarGo) {
  enum class Way { SkipCall, SkipOnRestart, SkipOnRestartOfAPathLevel };
  for (Way way : {Way::SkipCall, Way::SkipOnRestart, Way::SkipOnRestartOfAPathLevel}) {
    SCOPED_TRACE(static_cast<int>(way));
    if (way != Way::SkipCall) {
      // Level 0 uses the scene's cameras and level 1 its own flight, so the restart is tried with
      // both kinds of intro.
      start(0, way == Way::SkipOnRestart ? 0 : 1);
      ui->restart_skip();
      ui->OnRestart();
      w.frames(2);
      // The restart loads the scene again, so the UI has to be fetched anew before it is used.
      ui = game::GamePlayUI::inst.get();
      w.run_for(1.1);
    } else {
      start(0, 0);
      w.run_for(1);
      ui->skipsanicall();
    }
    EXPECT_FALSE(held());
    EXPECT_TRUE(shown(ui->rcc_cam));
    EXPECT_TRUE(shown(ui->rcc_btns));
    // Only the restart of level 1 has a flight to check; for the other two ways this is null.
    if (engine::GameObject* cam = path_cam()) {
      EXPECT_FALSE(cam->active_in_hierarchy()) << "the flight is put away";
    }
  }
  // Static, so it is put back for whatever test runs next.
  game::GamePlayUI::restartskip = false;
}

TEST_F(LevelStart, ThePathIntroFliesTheLevelsLineAndHandsOverAsItTurnsHome) {
  start(0, 1);  // the second stunt level has its own flight
  engine::GameObject* cam = path_cam();
  ASSERT_NE(cam, nullptr);
  EXPECT_FALSE(any("ani cams", true)->active_self()) << "the scene's fly-over stays off";
  auto* clip = any("CountAni")->get_component<platform::TimelinePlayer>();
  const float length = clip->duration;
  EXPECT_GT(length, 6.f);
  w.run_for(1);
  EXPECT_FALSE(driving());
  EXPECT_TRUE(held());
  // Brings the clock to 0.2 s before the count clip ends, and the next step to 0.2 s after it.
  // With a clip of 7 s the car is held at 6.8 s and free by 7.2 s, whatever length the level's
  // flight gives the clip.
  w.run_for(length - 1.2);
  EXPECT_TRUE(held());
  w.run_for(0.4);
  EXPECT_FALSE(cam->active_self()) << "the flight ended";
  EXPECT_TRUE(w.logged("end++"));
  EXPECT_FALSE(held());
  EXPECT_TRUE(driving());
}

TEST_F(LevelStart, TheSkipButtonOfThePathIntroHandsOverAtOnce) {
  start(0, 1);
  engine::GameObject* cam = path_cam();
  ASSERT_NE(cam, nullptr);
  w.run_for(5.1);
  EXPECT_FALSE(ui->skip->active_self()) << "not on the second level";
  // The button is hidden on this level, so the test shows it by hand to reach its click handler.
  ui->skip->set_active(true);
  auto* b = ui->skip->get_component<engine::Button>();
  ASSERT_NE(b, nullptr);
  b->click();
  // No frame runs between the click and these checks, so the handover has to happen inside the
  // click itself. The flight camera gets 3 s more to finish.
  EXPECT_TRUE(ui->skipbool);
  EXPECT_FALSE(held());
  EXPECT_TRUE(driving());
  w.run_for(3);
  EXPECT_FALSE(cam->active_self()) << "the flight hurried home";
}

}  // namespace
