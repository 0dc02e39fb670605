// Escape in the window steps back through the game's own controls and never quits.
#include <gtest/gtest.h>

#include "app/session.h"
#include "app/view/back_key.h"
#include "app_fixture.h"
#include "engine/ui/button.h"

namespace {

struct BackKey : ::testing::Test {
  BackKey() : session(options()) {
    session.prefs().set_int("f", 1);  // the welcome screen was seen before
    session.boot();
    session.wait(3);
  }
  app::SessionOptions options() {
    app::SessionOptions o;
    o.data_dir = dir.path();
    return o;
  }
  bool shown(const char* path) {
    const engine::GameObject* o = session.world()->find(path);
    return o && o->active_in_hierarchy();
  }
  bool back() {
    const bool pressed = app::view::press_back(*session.world());
    session.frames(2);
    return pressed;
  }
  app_test::TempDir dir;
  app::Session session;
};



TEST_F(BackKey, OnTheMenuItAsksBeforeQuittingAndClosesPanels) {
  ASSERT_TRUE(shown("MainMenu/Canvas/MainPanel"));
  EXPECT_TRUE(back());
  EXPECT_TRUE(shown("MainMenu/Canvas/QuitPanel"));
  EXPECT_FALSE(session.world()->device().quit_requested());
  EXPECT_TRUE(back());  // the question's No
  EXPECT_FALSE(shown("MainMenu/Canvas/QuitPanel"));
  EXPECT_FALSE(session.world()->device().quit_requested());

  session.world()->find("MainMenu/Canvas/MainPanel/Settings")->get_component<engine::Button>()->click();
  session.frames(30);
  ASSERT_TRUE(shown("MainMenu/Canvas/SettingsPanel"));
  EXPECT_TRUE(back());
  session.frames(30);
  EXPECT_FALSE(shown("MainMenu/Canvas/SettingsPanel"));
}

TEST_F(BackKey, InALevelItPausesAndResumes) {
  session.world()->load_scene(std::string("GamePlay"));
  session.frames(3);
  ASSERT_EQ(session.world()->active_scene().name(), "GamePlay");
  for (int i = 0; i < 600 && !shown("GamePlay/Canvas/rcc_canvas/RcPanel/pause"); ++i) session.frames(1);
  ASSERT_TRUE(shown("GamePlay/Canvas/rcc_canvas/RcPanel/pause"));
  EXPECT_TRUE(back());
  EXPECT_TRUE(shown("GamePlay/Canvas/PausePanel"));
  EXPECT_FLOAT_EQ(session.world()->time().time_scale(), 0.001f);
  EXPECT_TRUE(back());
  EXPECT_FALSE(shown("GamePlay/Canvas/PausePanel"));
  EXPECT_FLOAT_EQ(session.world()->time().time_scale(), 1);
}

TEST(BackKeyWelcome, TheWelcomeScreenIsNotSteppedOverToTheQuitButtonUnderIt) {
  app_test::TempDir dir;
  app::SessionOptions o;
  o.data_dir = dir.path();
  app::Session session(std::move(o));
  session.boot();
  session.wait(3);
  ASSERT_NE(session.world()->find("MainMenu/Canvas/FirstStartPanel"), nullptr);
  EXPECT_FALSE(app::view::press_back(*session.world()));
  session.frames(2);
  // find() sees only what is shown.
  EXPECT_EQ(session.world()->find("MainMenu/Canvas/QuitPanel"), nullptr);
}

}  // namespace
