/*
 * Checks how the world changes scenes: at once, at the end of a frame, or in the background. The
 * fixture registers three scenes whose builders each make one root object named after the scene,
 * with a Recorder that writes its lifecycle calls to a shared journal. Tests ask for a load, run
 * frames, then compare the active scene and the journal.
 */
#include <gtest/gtest.h>

#include "support/recorder.h"
#include "support/test_world.h"

using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

struct SceneTest : ::testing::Test {
  SceneTest() {
    // Returns a builder that runs later, when its scene is loaded. It keeps the name pointer,
    // which stays valid because string literals are passed in.
    auto builder = [this](const char* name) {
      return [this, name](engine::World& world) {
        auto& root = world.create_object(name);
        auto& r = root.add_component<Recorder>();
        r.journal = journal;
        r.label = name;
      };
    };
    w->set_build_list({{"Boot", builder("Boot")}, {"Menu", builder("Menu")}, {"Play", builder("Play")}});
    // Puts Boot in place before the test body, so the tests start from a known scene.
    w->load_scene_now(0);
  }
  // Declared before w, so it exists when the first builder runs and is destroyed after the world.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  TestWorld w;
};

TEST_F(SceneTest, BuildListByNameAndIndex) {
  EXPECT_EQ(w->scene_count(), 3);
  EXPECT_EQ(w->build_index_of("Play"), 2);
  EXPECT_EQ(w->build_index_of("Nope"), -1);
  EXPECT_EQ(w->scene_name_at(1), "Menu");
  EXPECT_EQ(w->active_scene().name(), "Boot");
  EXPECT_EQ(w->active_scene().build_index(), 0);
}

TEST_F(SceneTest, ImmediateLoadSwitchesAtTheEndOfTheFrame) {
  w.frames(1);
  // Drops what Boot wrote while starting, so the list below begins with the frame that switches.
  journal->clear();
  w->time().set_time_scale(0);  // no physics steps in the journal
  EXPECT_TRUE(w->load_scene("Menu"));
  // The request alone changes nothing: Boot still gets its update and late update, and only then
  // is it taken down and Menu built.
  EXPECT_EQ(w->active_scene().name(), "Boot");
  w.frames(1);
  EXPECT_EQ(w->active_scene().name(), "Menu");
  EXPECT_EQ(*journal, (Journal{"Boot:update", "Boot:late", "Boot:disable", "Boot:destroy", "Menu:awake",
                               "Menu:enable"}));
  w.frames(1);
  // Entries 0 to 5 are the six compared above. Menu's start comes first in the next frame, not in
  // the one that loaded it.
  EXPECT_EQ(journal->at(6), "Menu:start");
  EXPECT_EQ(w->find("Boot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndTheSceneStays) {
  EXPECT_FALSE(w->load_scene("Nowhere"));
  EXPECT_FALSE(w->load_scene(9));
  EXPECT_EQ(w->load_scene_async("Nowhere"), nullptr);
  w.frames(2);
  EXPECT_EQ(w->active_scene().name(), "Boot");
  EXPECT_TRUE(w.logged_part("Nowhere"));
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  w->set_background_load_seconds(0.5);
  auto load = w->load_scene_async("Play");
  ASSERT_TRUE(load);
  load->allow_scene_activation = false;
  float last = 0;
  // The frames run well past the half second of loading, so progress has to climb, never fall
  // back, and then stay at 0.9.
  for (int i = 0; i < 120; ++i) {
    w.frames(1);
    EXPECT_GE(load->progress(), last);
    EXPECT_LE(load->progress(), 0.9f);
    last = load->progress();
  }
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->is_done());
  EXPECT_EQ(w->active_scene().name(), "Boot");
  load->allow_scene_activation = true;
  w.frames(1);
  EXPECT_EQ(w->active_scene().name(), "Play");
  EXPECT_TRUE(load->is_done());
  EXPECT_FLOAT_EQ(load->progress(), 1.f);
}

TEST_F(SceneTest, BackgroundLoadAllowedFromTheStartWaitsUntilReady) {
  w->set_background_load_seconds(0.5);
  auto load = w->load_scene_async("Menu");
  w.run_for(0.45);
  EXPECT_EQ(w->active_scene().name(), "Boot");
  // 0.45 seconds falls short of the 0.5 needed, while 0.55 in total is enough.
  w.run_for(0.1);
  EXPECT_EQ(w->active_scene().name(), "Menu");
}

TEST_F(SceneTest, ObjectsMarkedToSurviveAreKeptAcrossLoads) {
  auto& keeper = w->create_object("AdsManager");
  auto& child = w->create_object("child", &keeper);
  // This Recorder is not given the fixture's journal, so its own is the one searched for
  // "keeper:destroy".
  auto& r = child.add_component<Recorder>();
  r.label = "keeper";
  w->dont_destroy_on_load(child);  // marks its root
  // Two loads in a row show that the mark lasts beyond the first one.
  w->load_scene("Menu");
  w.frames(1);
  w->load_scene("Play");
  w.frames(1);
  EXPECT_EQ(w->find("AdsManager"), &keeper);
  EXPECT_EQ(w->find("AdsManager/child"), &child);
  EXPECT_EQ(std::count(r.journal->begin(), r.journal->end(), "keeper:destroy"), 0);
  EXPECT_EQ(w->active_scene().name(), "Play");
}

}  // namespace
