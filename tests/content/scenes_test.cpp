// The build list and what each scene holds when it is built.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "engine/device/device.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/shell/Loading.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// The world `w` is built before the constructor body runs, and the types are registered before the
// build list is handed to it. No scene is loaded here, so each test picks its own.
struct Scenes : ::testing::Test {
  Scenes() {
    content::register_types();
    w->set_build_list(content::build_list());
  }
  // Gathers the text of each Error line on the console in order. Comparing this list with an empty
  // one makes a failure print the messages themselves.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (auto& l : engine::console().lines())
      if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
  }
  TestWorld w;
};

// The position in this list is the index that load_scene_now takes: Splash is 0, MainMenu 1,
// GamePlay 2, Game 3 and ParkingJamMenu 4. Reordering it changes what a load by number opens.
TEST_F(Scenes, BuildOrderPutsThePlayScenesAtTwoToFive) {
  std::vector<std::string> names;
  for (auto& e : content::build_list()) {
    names.push_back(e.name);
    EXPECT_TRUE(e.build) << e.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Splash", "MainMenu", "GamePlay", "Game", "ParkingJamMenu"}));
}

TEST_F(Scenes, EverySceneBuildsWithoutErrors) {
  for (int i = 0; i < w->scene_count(); ++i) {
    SCOPED_TRACE(w->scene_name_at(i));
    w->load_scene_now(i);
    // Running a few frames makes errors from the first updates count too, not only those from
    // building the scene.
    w.frames(3);
    EXPECT_EQ(w->active_scene().build_index(), i);
    EXPECT_NE(w->find("Main Camera"), nullptr);
    if (i > 0) {
      EXPECT_NE(w->find(w->scene_name_at(i)), nullptr) << "a root named after the scene";
    }
    EXPECT_EQ(errors(), std::vector<std::string>{});
  }
}

TEST_F(Scenes, StartUpLoadingScreenOpensTheMainMenu) {
  // Starting in portrait proves that loading the scene is what turns the screen.
  w->device().set_orientation(engine::ScreenOrientation::Portrait);
  w->load_scene_now(0);
  EXPECT_EQ(w->device().orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_NE(w->find("AdsManager"), nullptr);
  auto* loading = w->find("Canvas/LoadingPanel")->get_component<game::Loading>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->Next_Scene, "MainMenu");
  auto* slider = loading->slider.get();
  auto* label = loading->displayText.get();
  ASSERT_TRUE(slider && label);
  EXPECT_EQ(slider->game_object().path(), "Canvas/LoadingPanel/slider");
  EXPECT_EQ(label->game_object().path(), "Canvas/LoadingPanel/displayText");
  EXPECT_GT(slider->rect().width, 0);
  EXPECT_GT(label->rect().width, 0);

  // Keep the widgets readable after the switch, to see what they showed last.
  auto keep_slider = slider->shared_from_this();
  auto keep_label = label->shared_from_this();
  int frames = 0;
  // The cap of 600 frames turns a load that never comes into a failed check below instead of an
  // endless loop.
  while (w->active_scene().name() != "MainMenu" && frames < 600) {
    w.frames(1);
    ++frames;
  }
  EXPECT_EQ(w->active_scene().name(), "MainMenu");
  // Half a second before the load, then about two seconds of bar.
  EXPECT_GE(frames, 140);
  // At 60 frames a second that is about 30 + 120 = 150 frames, with room on both sides for
  // rounding.
  EXPECT_LE(frames, 170);
  EXPECT_EQ(slider->value(), 1.f);
  EXPECT_EQ(label->text(), "Done");
  EXPECT_TRUE(w.logged("Pro :0"));
  EXPECT_NE(w->find("GameMusic"), nullptr);
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

}  // namespace
