// Escape in the window steps back through the game's own controls and never quits.
#include <gtest/gtest.h>

#include "app/session.h"
#include "app/view/back_key.h"
#include "app_fixture.h"
#include "engine/ui/button.h"

namespace {

// The game's own scenes, booted to the main menu; with the welcome screen seen before
// or, as on a first start, over the menu.
struct MenuSession {
  explicit MenuSession(bool welcome_seen) : session(options()) {
    if (welcome_seen) session.prefs().set_int("f", 1);
    session.boot();
    session.wait(3);
  }
  app::SessionOptions options() {
    app::SessionOptions o;
    o.data_dir = dir.path();
    return o;
  }
  bool shown(const char* path) {
    const engine::GameObject* o = session.world()->find(path);  // find() sees only what is shown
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

struct BackKey : ::testing::Test, MenuSession {
  BackKey() : MenuSession(true) {}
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
  MenuSession first(false);
  ASSERT_TRUE(first.shown("MainMenu/Canvas/FirstStartPanel"));
  EXPECT_FALSE(first.back());
  EXPECT_FALSE(first.shown("MainMenu/Canvas/QuitPanel"));
}

}  // namespace
