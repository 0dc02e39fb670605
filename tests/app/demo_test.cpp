/*
 * Tests app::run_demo through its return code and the text it prints. Two tests use a made-up pair
 * of scenes, where demo_options decides whether the menu is ever opened, and the third runs on
 * default session options. Every test has its own temporary data folder, so no progress carries
 * over.
 */
#include "app/demo.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app_fixture.h"
#include "engine/core/world.h"

namespace {

// Stands in for a loading screen: opens "MainMenu" after a number of frames.
class Opener : public engine::Behaviour {
 public:
  int frames_left = 30;
  void update() override {
    // True on the 30th update only. The counter then goes negative, so the scene is loaded once.
    if (--frames_left == 0) world().load_scene("MainMenu");
  }
};

app::SessionOptions demo_options(const std::filesystem::path& dir, bool opens_menu) {
  auto o = app_test::test_session_options(dir);
  // Captured by value because the list is built after demo_options has returned.
  o.build_list = [opens_menu] {
    std::vector<engine::SceneEntry> scenes = {
        {"Start",
         [opens_menu](engine::World& w) {
           if (opens_menu) w.create_object("Opener").add_component<Opener>();
         }},
        {"MainMenu", [](engine::World& w) { w.create_object("Menu"); }},
    };
    return scenes;
  };
  return o;
}

TEST(Demo, ArrivesInTheMainMenuAndSaysWhen) {
  app_test::TempDir dir;
  std::ostringstream out;
  EXPECT_EQ(app::run_demo(demo_options(dir.path(), true), out, 5), 0);
  EXPECT_NE(out.str().find("frame 0 (0.00 s): scene Start\n"), std::string::npos) << out.str();
  // 30 frames at 60 a second make 0.50 s.
  EXPECT_NE(out.str().find("frame 30 (0.50 s): scene MainMenu\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("demo: arrived in MainMenu after 30 frames"), std::string::npos) << out.str();
}

TEST(Demo, FailsWhenTheMenuNeverComes) {
  app_test::TempDir dir;
  std::ostringstream out;
  // A limit of 1 second is the 60 frames named in the message.
  EXPECT_EQ(app::run_demo(demo_options(dir.path(), false), out, 1), 1);
  EXPECT_NE(out.str().find("did not reach MainMenu within 60 frames (still in Start)"), std::string::npos) << out.str();
}

TEST(Demo, WalksTheRealMainMenuAsANewPlayer) {
  app_test::TempDir dir;
  app::SessionOptions o;
  o.data_dir = dir.path();
  std::ostringstream out;
  EXPECT_EQ(app::run_demo(std::move(o), out, 10), 0) << out.str();
  // Each text is searched for separately, so their order is not checked.
  for (const char* line : {"menu: coins 300, player \"No Name\"", "menu: 1 of 21 stunt levels open",
                           "menu: stored modeset 0, level_number1 0", "menu: car selection open",
                           "analytics: CS_open", "coins now 500", "demo: walked the main menu"})
    EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
}

}  // namespace
