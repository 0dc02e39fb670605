// The "MainMenu" scene as built: what the menu controller is handed, the level
// buttons and their children, layout, and that every kind of button does its job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/build_list.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menu/GameMenu.h"
#include "game/placements/Reward_Ads.h"
#include "game/menu/SkyBox_Active.h"
#include "game/menu/stars_levelbtn.h"
#include "platform/bicycle/BicycleController.h"
#include "support/test_world.h"

using game::GameMenu;
using testing_support::TestWorld;

namespace {

// Each test gets a fresh world with the menu scene loaded and two frames run. GoogleTest's fatal
// assertions cannot be used in a constructor, so a missing menu is caught in the first test rather
// than here.
struct MainMenuScene : ::testing::Test {
  MainMenuScene() {
    content::register_types();
    w->set_build_list(content::build_list());
    w->load_scene_now(w->build_index_of("MainMenu"));
    w.frames(2);
    menu = GameMenu::inst.get();
  }
  // Returns the messages instead of a count, so a comparison with an empty list prints the
  // offending texts. Errors logged while the scene was loading are included.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (auto& l : engine::console().lines())
      if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
  }
  // Clicks a button by its scene path and runs one frame. A failed ASSERT leaves only this helper,
  // so the calling test carries on after it. The button must accept the click: a locked one
  // returns false and fails here.
  void press(const std::string& path) {
    engine::GameObject* o = w->find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->get_component<engine::Button>()->click()) << path;
    w.frames(1);
  }
  // Looks at the whole parent chain, so a panel under a hidden parent does not count as shown.
  bool shown(const engine::Ref<engine::GameObject>& o) { return o->active_in_hierarchy(); }

  TestWorld w;
  GameMenu* menu = nullptr;
};

TEST_F(MainMenuScene, EveryReferenceOfTheMenuIsSetAndNamedAfterItsField) {
  ASSERT_NE(menu, nullptr);
  // Walking the reflected fields covers references added to the menu later without any change to
  // this test.
  const engine::TypeInfo* t = engine::Registry::global().find("GameMenu");
  for (const engine::FieldInfo& f : t->fields) {
    if (!f.is_reference() || f.is_static) continue;
    SCOPED_TRACE(f.name);
    // A list field reports its length and must not be empty; after that each of its entries must
    // be set.
    std::size_t n = f.count(menu);
    EXPECT_GT(n, 0u);
    for (std::size_t i = 0; i < n; ++i) EXPECT_NE(f.target(menu, i), nullptr) << i;
    // Single references are named after their field, except the menu camera (the
    // scene's "Main Camera") and the settings panel, which its own builder names.
    if (f.kind == engine::FieldKind::Ref && f.name != "mainmenucam" && f.name != "settingpanel") {
      EXPECT_EQ(f.target(menu, 0)->name(), f.name);
    }
  }
  EXPECT_EQ(menu->mainmenucam->name(), "Main Camera");
  EXPECT_NE(menu->carselectioncam->get_component<engine::Camera>(), nullptr);
  auto* sky = w->find("MainMenu/Environment/Sky")->get_component<game::SkyBox_Active>();
  EXPECT_FALSE(sky->ActiveSky.empty());
  EXPECT_EQ(menu->Cashin->text(), "300");
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(MainMenuScene, LevelButtonsCarryTheirChildrenByPosition) {
  // Pointers to members let one loop body check the button and lock lists of all three modes.
  struct Set {
    std::vector<engine::Ref<engine::Button>> GameMenu::*buttons;
    std::vector<engine::Ref<engine::GameObject>> GameMenu::*locks;
    // How many levels the mode offers, and how many children each of its buttons must have.
    std::size_t count, children;
    int mode;
  };
  for (Set s : {Set{&GameMenu::careerLevelNum1, &GameMenu::careerlockimg1, 21, 11, 0},
                Set{&GameMenu::careerLevelNum, &GameMenu::careerlockimg, 21, 12, 1},
                Set{&GameMenu::careerLevelNum3, &GameMenu::careerlockimg3, 16, 11, 2}}) {
    SCOPED_TRACE(s.mode);
    auto& buttons = menu->*s.buttons;
    auto& locks = menu->*s.locks;
    ASSERT_EQ(buttons.size(), s.count);
    ASSERT_EQ(locks.size(), s.count);
    for (std::size_t i = 0; i < s.count; ++i) {
      SCOPED_TRACE(i);
      engine::GameObject& b = buttons[i]->game_object();
      ASSERT_EQ(b.child_count(), s.children);
      // Child 0 is reached by position elsewhere, as the mark of the chosen level, so its place
      // matters as much as its name. It starts hidden.
      EXPECT_EQ(b.child(0)->name(), "select");
      EXPECT_FALSE(b.child(0)->active_self());
      EXPECT_TRUE(locks[i]->is_child_of(b));
      EXPECT_NE(locks[i]->get_component<engine::Button>(), nullptr) << "the lock offers a try";
      EXPECT_GT(buttons[i]->rect().width, 0);
      auto* stars = b.get_component<game::stars_levelbtn>();
      ASSERT_NE(stars, nullptr);
      // The star component counts levels from one while the list index starts at zero: button 6
      // carries level 7.
      EXPECT_EQ(stars->level, static_cast<int>(i) + 1);
      EXPECT_EQ(stars->mode, s.mode);
      EXPECT_TRUE(stars->star1 && stars->star2 && stars->star3);
      // The legacy Animation sits only on mode 0 buttons and the Animator only on mode 2 buttons;
      // mode 1 buttons must have neither.
      EXPECT_EQ(b.get_component<engine::Animation>() != nullptr, s.mode == 0);
      EXPECT_EQ(b.get_component<engine::Animator>() != nullptr, s.mode == 2);
      // Of the 58 buttons in the three lists, only the first of mode 0 may be clickable.
      EXPECT_EQ(buttons[i]->interactable(), s.mode == 0 && i == 0) << "a fresh start opens the first stunt level";
    }
  }
}

// Walks the object and its descendants, adding a path for each widget without a positive size. It
// collects instead of stopping, so one run reports every gap; an object with two such widgets is
// listed twice.
void collect_without_rect(const engine::GameObject& o, std::vector<std::string>& missing) {
  // The negated form also catches a NaN size, for which a plain "<= 0" test would be false.
  for (auto* widget : o.get_components<engine::Widget>())
    if (!(widget->rect().width > 0 && widget->rect().height > 0)) missing.push_back(o.path());
  for (auto& c : o.children()) collect_without_rect(*c, missing);
}

TEST_F(MainMenuScene, EveryWidgetOfTheMenuPanelsHasALayoutRectangle) {
  std::vector<std::string> missing;
  // The panels are passed in whether or not they are open, so hidden ones need a layout too.
  for (engine::GameObject* o : {menu->MainPanel.get(), menu->QuitPanel.get(), menu->modeselection.get(),
                                menu->careerlevelPanel.get(), menu->carselectionpanel.get(), menu->comngsoon.get(),
                                w->find("MainMenu/Canvas/CoinBar")})
    collect_without_rect(*o, missing);
  EXPECT_EQ(missing, std::vector<std::string>{});
}

// Follows the player's path from Play through mode and level to car selection and back. The steps
// depend on each other, since each press needs the panel that the previous one opened.
TEST_F(MainMenuScene, AModeAndALevelLeadToCarSelection) {
  const std::string canvas = "MainMenu/Canvas/";
  press(canvas + "MainPanel/Play");
  EXPECT_FALSE(shown(menu->MainPanel));
  EXPECT_TRUE(shown(menu->modeselection));

  // What one mode button must lead to: its level grid, the two stored flags, its button list and
  // the preference key for the chosen level.
  struct Mode {
    const char* button;
    const char* grid;
    int modeset, timetrail;
    std::vector<engine::Ref<engine::Button>> GameMenu::*buttons;
    const char* key;
  };
  // TimeTrial shares grid, buttons and key with Mode1; only the timetrail flag tells them apart.
  // Coming last, it also shows that the flag changes from the 0 of the earlier rounds.
  for (Mode m : {Mode{"Mode0", "stuntslvls", 0, 0, &GameMenu::careerLevelNum1, "level_number1"},
                 Mode{"Mode1", "deadlylvls", 1, 0, &GameMenu::careerLevelNum, "level_number"},
                 Mode{"Mode2", "mode2lvls", 2, 0, &GameMenu::careerLevelNum3, "level_number2"},
                 Mode{"TimeTrial", "deadlylvls", 1, 1, &GameMenu::careerLevelNum, "level_number"}}) {
    SCOPED_TRACE(m.button);
    press(canvas + "modeselection/" + m.button);
    EXPECT_EQ(w.prefs().get_int("modeset"), m.modeset);
    EXPECT_EQ(w.prefs().get_int("timetrail"), m.timetrail);
    EXPECT_FALSE(shown(menu->modeselection));
    EXPECT_TRUE(shown(menu->careerlevelPanel));
    // Looking up a grid by path must succeed for the chosen mode and give null for the other two.
    for (const char* grid : {"stuntslvls", "deadlylvls", "mode2lvls"})
      EXPECT_EQ(w->find(canvas + "careerlevelPanel/" + grid) != nullptr, std::string(grid) == m.grid) << grid;
    // Clicked directly, not through press, because the button is already at hand from the menu's
    // list; its effects are checked without a frame in between.
    engine::Button& first = *(menu->*m.buttons)[0];
    ASSERT_TRUE(first.click());
    EXPECT_EQ(w.prefs().get_int(m.key), 0);
    EXPECT_TRUE(first.game_object().child(0)->active_self());
    // Back returns to mode selection, where the next round of the loop starts.
    press(canvas + "careerlevelPanel/Back");
    EXPECT_TRUE(shown(menu->modeselection));
  }

  press(canvas + "modeselection/Mode0");
  press(canvas + "careerlevelPanel/Environments/Night");
  EXPECT_EQ(w.prefs().get_string("SkyBox"), "nig");
  press(canvas + "careerlevelPanel/Next");
  EXPECT_TRUE(shown(menu->carselectionpanel));
  EXPECT_FALSE(shown(menu->careerlevelPanel));
  // The menu and car cameras swap. Both are checked, so leaving the two on together would fail, as
  // would leaving the old one on.
  EXPECT_TRUE(shown(menu->carselectioncam));
  EXPECT_FALSE(shown(menu->mainmenucam));
  EXPECT_TRUE(w->find(canvas + "carselectionpanel/Penel"));
  EXPECT_TRUE(w->find("MainMenu/Garage/Car"));
  press(canvas + "carselectionpanel/Back");
  EXPECT_TRUE(shown(menu->MainPanel));
  EXPECT_TRUE(shown(menu->mainmenucam));
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(MainMenuScene, SharedButtonsShowTheStarsOfTheChosenMode) {
  // In these keys the number after "star" is the level, and the number before it is 1 for Mode1
  // and 3 for the time trial.
  w.prefs().set_int("1star2", 3);
  w.prefs().set_int("3star2", 1);
  // Index 1 is level 2. Both modes use this same button, so its stars have to be refreshed
  // whenever the mode changes.
  engine::GameObject& second = menu->careerLevelNum[1]->game_object();
  auto* stars = second.get_component<game::stars_levelbtn>();
  // Adds up the three flags at each call, so the same lambda gives the current count after every
  // change of mode.
  auto lit = [&] { return stars->star1->active_self() + stars->star2->active_self() + stars->star3->active_self(); };
  press("MainMenu/Canvas/MainPanel/Play");
  press("MainMenu/Canvas/modeselection/TimeTrial");
  EXPECT_EQ(lit(), 1);
  press("MainMenu/Canvas/careerlevelPanel/Back");
  // Going from one star to three on the same button shows that the time trial's result was not
  // kept.
  press("MainMenu/Canvas/modeselection/Mode1");
  EXPECT_EQ(lit(), 3);
}

// The try opens on the reward of the lock's advert, never at the tap.
TEST_F(MainMenuScene, TheLockOfALockedLevelOffersATry) {
  press("MainMenu/Canvas/MainPanel/Play");
  press("MainMenu/Canvas/modeselection/Mode0");
  // Index 6 is level 7, which is locked on a fresh start.
  engine::Button& seventh = *menu->careerLevelNum1[6];
  EXPECT_FALSE(seventh.click());
  press(menu->careerlockimg1[6]->path());
  EXPECT_EQ(w.prefs().get_int("Lvl_try"), 0);
  EXPECT_FALSE(seventh.interactable());
  // Runs the reward component on the lock directly; the checks before it show that pressing the
  // lock alone stored no try and left the level shut.
  menu->careerlockimg1[6]->get_component<game::Reward_Ads>()->Watch_Now();
  EXPECT_EQ(w.prefs().get_int("Lvl_try"), 1);
  // The try is stored by one-based level number, 7, while the chosen level is stored as the
  // zero-based index 6.
  EXPECT_EQ(w.prefs().get_int("Lvl_try_numb"), 7);
  EXPECT_EQ(w.prefs().get_int("level_number1"), 6);
  EXPECT_TRUE(seventh.interactable());
  // The try makes the button usable but does not mark it as chosen.
  EXPECT_FALSE(seventh.game_object().child(0)->active_self());
}

TEST_F(MainMenuScene, StartPanelButtonsOpenTheirPanels) {
  const std::string main = "MainMenu/Canvas/MainPanel/";
  press(main + "Settings");
  EXPECT_TRUE(shown(menu->settingpanel));
  // These two presses are covered only by the checks in press and by the empty error list at the
  // end. Buttons are clicked by path, so the open settings panel does not get in the way.
  press(main + "DailyReward");
  press(main + "Profile");
  press(main + "Quit");
  EXPECT_TRUE(shown(menu->QuitPanel));
  press("MainMenu/Canvas/QuitPanel/No");
  EXPECT_FALSE(shown(menu->QuitPanel));
  press(main + "Quit");
  press("MainMenu/Canvas/QuitPanel/Yes");
  // Quitting is only recorded on the test device, which lets the test go on to the next panel.
  EXPECT_TRUE(w->device().quit_requested());

  press(main + "Play");
  press("MainMenu/Canvas/modeselection/ComingSoon");
  EXPECT_TRUE(shown(menu->comngsoon));
  press("MainMenu/Canvas/modeselection/Back");
  EXPECT_TRUE(shown(menu->MainPanel));
  EXPECT_FALSE(shown(menu->modeselection));
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(MainMenuScene, TheCyclistSetsOff) {
  platform::BicycleController& bike = *menu->Cycle;
  EXPECT_FLOAT_EQ(bike.forward_acceleration, 1.f);
  engine::Vec3 before = bike.transform().position();
  // The ride is measured along x over one run of the world, and the bike has to gain more than
  // 0.5.
  w.run_for(1);
  engine::Vec3 after = bike.transform().position();
  EXPECT_GT(after.x - before.x, 0.5f) << "rides across the view";
}

}  // namespace

namespace {

// The windmill behind the ride turns its sails a degree a frame about their own z axis.
TEST_F(MainMenuScene, TheWindmillsSailsTurnEveryFrame) {
  engine::GameObject* sails = w->find("MainMenu/Environment/Windmill/Sails");
  ASSERT_NE(sails, nullptr);
  // The angle is local, so it measures the turn about the sails' own axis whatever way the
  // windmill stands.
  const float before = sails->transform().local_euler_angles().z;
  w.frames(30);
  float turned = sails->transform().local_euler_angles().z - before;
  // The angle may wrap past 360 on the way: from 350 to 20 the difference is -330, and adding 360
  // gives the 30 degrees expected for 30 frames.
  if (turned < 0) turned += 360;
  EXPECT_NEAR(turned, 30, 0.1f);
}

}  // namespace
