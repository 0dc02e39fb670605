// Every registered component type is placed by some scene or level template, or says
// why it is not.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/build_list.h"
#include "engine/reflect/registry.h"
#include "support/scene_walk.h"
#include "support/test_world.h"

namespace {

void collect(const engine::GameObject& o, std::set<std::string>& placed) {
  for (const auto& c : o.components())
    for (const engine::TypeInfo* t = engine::Registry::global().find(typeid(*c)); t; t = t->base)
      placed.insert(t->name);
}

// Why a registered type has no place in any scene or level template.
const std::map<std::string, std::string> kUnplaced = {
    // Static records and helpers: only their statics and operations count, reached by
    // name from code and QA scripts; no object carries them.
    {"AdmobGA_Helper", "static ad-event hook of the ad manager"},
    {"AnalyticsGate", "static gate every game event goes through"},
    {"Constantss", "static switches shared with the ad manager"},
    {"KVT_AdIDs", "static switches of the ad set-up"},
    {"Logging", "static console lines of the ad manager"},
    {"KVT_FirebaseHandler", "the second analytics starter; the start-up scene has FirebaseHandler, and two "
                            "starters would switch collection on twice"},
    // Platform pieces for the parts still to come.
    {"Joystick", "the walking hero's input in the car levels; no level has the hero yet"},
    {"ThirdPersonCharacter", "the walking hero; no level has the hero yet"},
    {"ThirdPersonInput", "the walking hero's input; no level has the hero yet"},
    {"PositionShake", "added at run time by shake_position when a hammer jolts the camera"},
    {"MeshCollider", "every track of the nine levels is built of boxes"},
    // Scene odds and ends whose places are in scenes still to come.
    {"DestroyObject", "plays \"deer_died\" on the animals of the levels still to come"},
    {"OffObjects", "a designer's behaviour no built panel or level calls for"},
    {"OffPanel", "a designer's behaviour no built panel or level calls for"},
    {"ParentNull", "a designer's behaviour no built panel or level calls for"},
    {"LookAtObject", "a designer's behaviour no built panel or level calls for"},
    {"SetFree", "frees a child body (the cyclist's fall); the bicycle levels are not built yet"},
    // Shell and menu pieces no built flow uses.
    {"Loading_Exit", "no built flow switches panels behind a bar"},
    {"LoadingTN", "the built moves load in the background with Loading and LoadingGP"},
    {"CoinsCounter", "its target doubles at every showing; no built menu panel shows a level reward"},
    {"profilescript", "would mark the first start (\"f\") ahead of the first-start screen the menu uses"},
    {"soundplay", "played by animation events; no built animation has a sound"},
    {"sound_play_ani", "played by animation events; no built animation has a sound"},
    // Car level pieces no level of the nine uses.
    {"Cut_Scene_Control", "no level of the nine has a skippable cut-scene"},
    {"SetRotationOnLanding", "the landing aid of levels still to come; the nine land on rotationset alone"},
    {"TrafficTrigger", "does nothing; no level of the nine has traffic"},
    {"highlighteroff", "does nothing; left on level objects the nine do not have"},
    {"anioff", "ends the finish dance's animation; the dancers here have no dance animation"},
    {"cammove", "a scripted camera no level of the nine uses"},
    {"endpartiii", "the ending camera of levels still to come"},
    {"shakeeffect", "a start-sequence camera shake no level of the nine uses"},
};

TEST(UnplacedTypes, EveryRegisteredTypeIsPlacedOrSaysWhyNot) {
  content::register_types();
  testing_support::TestWorld w;
  w->set_build_list(content::build_list());
  std::set<std::string> placed;
  for (int i = 0; i < w->scene_count(); ++i)
    testing_support::SceneWalk::scene(w.world(), i, [&](const engine::GameObject& o) { collect(o, placed); });
  // "GamePlay" as a bicycle level: built when the player chose the bicycle.
  w.prefs().set_int("cyclemode", 1);
  testing_support::SceneWalk::scene(w.world(), w->build_index_of("GamePlay"),
                                    [&](const engine::GameObject& o) { collect(o, placed); });
  std::vector<std::string> unexplained, placed_after_all;
  for (const engine::TypeInfo* t : engine::Registry::global().types()) {
    const bool is_placed = placed.count(t->name) > 0;
    const bool explained = kUnplaced.count(t->name) > 0;
    if (!is_placed && !explained) unexplained.push_back(t->name);
    if (is_placed && explained) placed_after_all.push_back(t->name);
  }
  EXPECT_EQ(unexplained, std::vector<std::string>{}) << "placed nowhere and not said why";
  EXPECT_EQ(placed_after_all, std::vector<std::string>{}) << "placed now: drop them from the list";
}

}  // namespace
