// The main menu's controller: first start, level locks of every mode, choosing and
// trying levels, the panels, the coin label and the cyclist behind the menu.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/bicycle_levels/Player.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/game_types.h"
#include "game/menu/GameMenu.h"
#include "platform/analytics/analytics.h"
#include "platform/bicycle/BicycleController.h"
#include "support/test_world.h"

using game::GameMenu;
using testing_support::TestWorld;

namespace {

// Every button list and every lock list gets this length, so marks and button numbers past the end
// are written as kButtons plus something.
constexpr int kButtons = 8;

// A menu with a few level buttons per mode, laid out as the scene lays them out:
// highlight first, a deadly button's badge at 11, pulses on mode 0, an animator on mode 2.
struct Menu : ::testing::Test {
  // The world shares ownership of the analytics service, and sdk is a plain pointer kept beside it
  // for counting events. Check_Firebase is static and is switched on here before a test can build
  // its menu.
  Menu() {
    game::register_types();
    game::AdmobAdsManager::Check_Firebase = true;
    auto a = std::make_shared<platform::Analytics>(w.world());
    sdk = a.get();
    w->set_service(a);
  }
  // Both flags are static and outlive the fixture. Without this reset, a test that sets
  // isnextClick would make the next test's menu open on car selection.
  ~Menu() override {
    game::AdmobAdsManager::Check_Firebase = false;
    game::GamePlayUI::isnextClick = false;
  }

  // Parents the panel to root, so build() has to create root first, and destroying root takes the
  // panels with it.
  engine::GameObject& panel(const char* name, bool on) {
    auto& o = w->create_object(name, root);
    o.set_active(on);
    return o;
  }
  // Fills the two lists in step: entry i of buttons and entry i of locks belong to the same level.
  // Object names count from 1 for buttons and from 0 for locks, but the tests go by index.
  void add_buttons(const char* prefix, std::vector<engine::Ref<engine::Button>>& buttons,
                   std::vector<engine::Ref<engine::GameObject>>& locks, int mode) {
    for (int i = 0; i < kButtons; ++i) {
      auto& b = w->create_object(prefix + std::to_string(i + 1), root);
      auto& button = b.add_component<engine::Button>();
      // Starts out not pressable, so a pressable button in a test is one that the menu opened.
      button.set_interactable(false);
      // Only child 0, the highlight, starts hidden. Child 11 starts shown, so a missing badge
      // means the menu took it down.
      for (int c = 0; c < 12; ++c) w->create_object("c" + std::to_string(c), &b).set_active(c != 0);
      if (mode == 0) b.add_component<engine::Animation>().set_enabled(false);
      if (mode == 2) b.add_component<engine::Animator>();
      buttons.emplace_back(button);
      locks.push_back(w->create_object(std::string("lock") + prefix + std::to_string(i), root).ref());
    }
  }
  // Wires the whole menu but runs no frame, which leaves a test room to set further fields, as the
  // cyclist test does with Cycle, before the first frame.
  GameMenu& build() {
    engine::World::BuildScope scope(w.world());
    root = &w->create_object("MainMenu");
    menu = &root->add_component<GameMenu>();
    menu->MainPanel = panel("MainPanel", true).ref();
    menu->QuitPanel = panel("QuitPanel", false).ref();
    menu->modeselection = panel("modeselection", false).ref();
    menu->carselectionpanel = panel("carselectionpanel", false).ref();
    menu->careerlevelPanel = panel("careerlevelPanel", false).ref();
    menu->settingpanel = panel("settingpanel", false).ref();
    menu->stuntslvls = panel("stuntslvls", false).ref();
    menu->comngsoon = panel("comngsoon", false).ref();
    menu->mainmenucam = panel("mainmenucam", true).ref();
    menu->carselectioncam = panel("carselectioncam", false).ref();
    menu->later = {panel("RatePopup", true).ref()};
    menu->Cashin = engine::Ref<engine::Text>(w->create_object("Cashin", root).add_component<engine::Text>());
    // The number in a list's name does not follow the mode: careerLevelNum1 serves mode 0,
    // careerLevelNum mode 1 (deadly levels and time trial) and careerLevelNum3 mode 2.
    add_buttons("A", menu->careerLevelNum1, menu->careerlockimg1, 0);
    add_buttons("B", menu->careerLevelNum, menu->careerlockimg, 1);
    add_buttons("C", menu->careerLevelNum3, menu->careerlockimg3, 2);
    return *menu;
  }
  // Builds the menu and runs its first frame. Stored values that the menu should find at its start
  // have to be set before this call.
  GameMenu& start() {
    build();
    w.frames(1);
    return *menu;
  }

  // Reads the button's own state and not its lock picture. The two are separate objects, so tests
  // check both.
  bool pressable(const std::vector<engine::Ref<engine::Button>>& list, int i) {
    return list[static_cast<std::size_t>(i)]->interactable();
  }
  bool locked_look(const std::vector<engine::Ref<engine::GameObject>>& locks, int i) {
    return locks[static_cast<std::size_t>(i)]->active_self();
  }
  bool child_shown(const std::vector<engine::Ref<engine::Button>>& list, int i, std::size_t c) {
    return list[static_cast<std::size_t>(i)]->game_object().child(c)->active_self();
  }
  // Tells how many buttons are open but not which ones; tests pair it with the lock pictures on
  // either side of the border.
  int pressable_count(const std::vector<engine::Ref<engine::Button>>& list) {
    int n = 0;
    for (int i = 0; i < kButtons; ++i) n += pressable(list, i);
    return n;
  }
  // The first lit button gives its index and a further one turns the result into -2, which then
  // stays. With buttons 2 and 4 lit, found goes from -1 to 2 to -2.
  int highlighted(const std::vector<engine::Ref<engine::Button>>& list) {  // -1: none, -2: several
    int found = -1;
    for (int i = 0; i < kButtons; ++i)
      if (child_shown(list, i, 0)) found = found == -1 ? i : -2;
    return found;
  }
  std::int32_t pref(const char* key) { return w.prefs().get_int(key); }

  // Owns everything the three pointers below refer to. root and menu stay null until build() has
  // run.
  TestWorld w;
  platform::Analytics* sdk = nullptr;
  engine::GameObject* root = nullptr;
  GameMenu* menu = nullptr;
};

TEST_F(Menu, FirstStartStoresTheSettingsAndShowsThreeHundredCoins) {
  // An unfinished try and an almost stopped clock are left behind on purpose, so that the checks
  // on Lvl_try and the time scale prove a reset and not just a default.
  w.prefs().set_int("Lvl_try", 1);
  w->time().set_time_scale(0.001f);
  start();
  EXPECT_EQ(GameMenu::inst.get(), menu);
  EXPECT_EQ(pref("cashin"), 300);
  EXPECT_EQ(pref("First"), 1);
  EXPECT_FLOAT_EQ(w.prefs().get_float("sound"), 1.f);
  EXPECT_FLOAT_EQ(w.prefs().get_float("music"), 1.f);
  EXPECT_EQ(menu->Cashin->text(), "300");
  EXPECT_EQ(pref("Lvl_try"), 0) << "an abandoned try is cleared at every start";
  EXPECT_FLOAT_EQ(w->time().time_scale(), 1.f);
  EXPECT_FLOAT_EQ(w->master_volume(), 1.f);
  EXPECT_EQ(sdk->count("MM_open"), 1u);
  EXPECT_TRUE(menu->MainPanel->active_self());
  EXPECT_FALSE(menu->carselectionpanel->active_self());
}

TEST_F(Menu, LaterStartsKeepTheStoredSettings) {
  // With First already at 1 the start must not write its defaults: 1234 coins stay instead of
  // becoming 300, and the stored sound level of 0.25 becomes the master volume.
  w.prefs().set_int("First", 1);
  w.prefs().set_int("cashin", 1234);
  w.prefs().set_float("sound", 0.25f);
  w.prefs().set_int("modeset", 1);
  start();
  EXPECT_EQ(menu->Cashin->text(), "1234");
  EXPECT_FLOAT_EQ(w->master_volume(), 0.25f);
  EXPECT_FALSE(menu->stuntslvls->active_self()) << "hidden outside mode 0";
  // Changing the stored amount is not enough for the label; coinsupdate() is what copies it there.
  w.prefs().set_int("cashin", 99);
  menu->coinsupdate();
  EXPECT_EQ(menu->Cashin->text(), "99");
}

TEST_F(Menu, NextFromACarLevelOpensCarSelection) {
  // Has to be set before start(), because the menu decides at its start which panel to open.
  game::GamePlayUI::isnextClick = true;
  start();
  EXPECT_FALSE(menu->MainPanel->active_self());
  EXPECT_TRUE(menu->carselectionpanel->active_self());
  EXPECT_TRUE(menu->stuntslvls->active_self()) << "mode 0 by default";
}

TEST_F(Menu, StuntButtonsOpenUpToTheirMarkAndTheNewestPulses) {
  struct Case {
    int compare1;
    int pressable;
  };
  // The mark is the index of the last open button, so a mark of 5 opens indexes 0 to 5, six
  // buttons. The last case has a mark of 11 with only 8 buttons: all of them open and none pulses,
  // since no index equals 11.
  for (Case c : {Case{0, 1}, Case{5, 6}, Case{kButtons + 3, kButtons}}) {
    SCOPED_TRACE(c.compare1);
    w.prefs().set_int("compare1", c.compare1);
    start();
    EXPECT_EQ(pressable_count(menu->careerLevelNum1), c.pressable);
    for (int i = 0; i < kButtons; ++i) {
      EXPECT_EQ(locked_look(menu->careerlockimg1, i), i >= c.pressable) << i;
      EXPECT_EQ(menu->careerLevelNum1[static_cast<std::size_t>(i)]->get_component<engine::Animation>()->enabled(),
                i == c.compare1)
          << i;
    }
    EXPECT_EQ(pressable_count(menu->careerLevelNum), 0) << "other modes open when chosen";
    // The old menu goes with all its buttons before the next round builds another one in the same
    // world, where the stored values live on.
    w->destroy(*root);
    w.frames(1);
  }
}

TEST_F(Menu, TimeTrialOpensFromItsOwnMarkAndHighlightsTheNewest) {
  w.prefs().set_int("comparetime", 0);
  start();
  menu->timetrail();
  EXPECT_EQ(pref("modeset"), 1);
  // The time trial and the deadly levels both store modeset 1; this second value tells them apart.
  EXPECT_EQ(pref("timetrail"), 1);
  EXPECT_EQ(pressable_count(menu->careerLevelNum), 1);
  EXPECT_FALSE(locked_look(menu->careerlockimg, 0));
  EXPECT_TRUE(locked_look(menu->careerlockimg, 1));
  EXPECT_EQ(highlighted(menu->careerLevelNum), 0);
  // Opening a level for the time trial takes the badge off its button, while the next button,
  // still locked, keeps its own.
  EXPECT_FALSE(child_shown(menu->careerLevelNum, 0, GameMenu::kDeadlyOnlyChild));
  EXPECT_TRUE(child_shown(menu->careerLevelNum, 1, GameMenu::kDeadlyOnlyChild));
}

TEST_F(Menu, DeadlyAndModeTwoOpenFromTheirOwnMarks) {
  // Three different marks, so that each count shows which one was read: 4 gives five deadly
  // levels, 2 gives three in mode 2, and 1 gives two in the time trial.
  w.prefs().set_int("compare", 4);
  w.prefs().set_int("compare2", 2);
  w.prefs().set_int("comparetime", 1);
  start();
  menu->ENVIORNMENTSElection(1);
  EXPECT_EQ(pref("modeset"), 1);
  EXPECT_EQ(pref("timetrail"), 0);
  EXPECT_EQ(sdk->count("LS_open"), 1u);
  EXPECT_EQ(pressable_count(menu->careerLevelNum), 5);
  EXPECT_FALSE(locked_look(menu->careerlockimg, 4));
  EXPECT_TRUE(locked_look(menu->careerlockimg, 5));

  // The time trial shares the buttons: its lower mark locks the deadly levels above it
  // again, and choosing the deadly levels afterwards opens them and brings the badge back.
  menu->timetrail();
  EXPECT_EQ(pressable_count(menu->careerLevelNum), 2);
  EXPECT_TRUE(locked_look(menu->careerlockimg, 2));
  menu->ENVIORNMENTSElection(1);
  EXPECT_EQ(pressable_count(menu->careerLevelNum), 5);
  EXPECT_TRUE(child_shown(menu->careerLevelNum, 0, GameMenu::kDeadlyOnlyChild));

  menu->ENVIORNMENTSElection(2);
  EXPECT_EQ(pref("modeset"), 2);
  EXPECT_EQ(pressable_count(menu->careerLevelNum3), 3);
  EXPECT_FALSE(locked_look(menu->careerlockimg3, 2));
  EXPECT_TRUE(locked_look(menu->careerlockimg3, 3));
}

TEST_F(Menu, ChoosingALevelStoresItAndMovesTheHighlight) {
  start();
  struct Case {
    int mode;
    const char* key;
    // A pointer to member, so that each row can name the list its mode should highlight.
    std::vector<engine::Ref<engine::Button>> GameMenu::*list;
  };
  for (Case c : {Case{0, "level_number1", &GameMenu::careerLevelNum1}, Case{1, "level_number", &GameMenu::careerLevelNum},
                 Case{2, "level_number2", &GameMenu::careerLevelNum3}}) {
    SCOPED_TRACE(c.mode);
    w.prefs().set_int("modeset", c.mode);
    // Button numbers count from 1 and stored levels from 0, so choosing 3 stores 2. Choosing 5
    // first lights index 4; if that highlight were left on, highlighted() would return -2.
    menu->LevelSelection(5);
    menu->LevelSelection(3);
    EXPECT_EQ(pref(c.key), 2);
    EXPECT_EQ(highlighted(menu->*c.list), 2);
  }
  auto* third = menu->careerLevelNum3[2]->get_component<engine::Animator>();
  EXPECT_TRUE(third->get_bool("selectedlvl"));
  EXPECT_EQ(pref("level_number1"), 2) << "one branch per choice";
  // A button number the scene does not have stores the choice and highlights nothing.
  menu->LevelSelection(kButtons + 5);
  EXPECT_EQ(highlighted(menu->careerLevelNum3), -1);
}

TEST_F(Menu, ALevelTryOpensTheLockedButtonWithoutAHighlight) {
  start();
  w.prefs().set_int("modeset", 0);
  // Lights button 0 first, so that the missing highlight further down is the work of the try. No
  // mark is stored, so index 6 would otherwise be locked.
  menu->LevelSelection(1);
  menu->LevelTry_Rewardvideo(7);
  menu->lvltry2(7);
  EXPECT_EQ(pref("level_number1"), 6);
  EXPECT_EQ(pref("Lvl_try"), 1);
  EXPECT_EQ(pref("Lvl_try_numb"), 7);
  EXPECT_EQ(highlighted(menu->careerLevelNum1), -1);
  EXPECT_TRUE(pressable(menu->careerLevelNum1, 6));
  EXPECT_FALSE(locked_look(menu->careerlockimg1, 6));

  w.prefs().set_int("modeset", 1);
  menu->lvltry2(4);
  EXPECT_EQ(pref("level_number"), 3);
  EXPECT_TRUE(pressable(menu->careerLevelNum, 3));
  EXPECT_FALSE(locked_look(menu->careerlockimg, 3));

  w.prefs().set_int("modeset", 2);
  menu->lvltry2(2);
  EXPECT_EQ(pref("level_number2"), 1);
  EXPECT_FALSE(pressable(menu->careerLevelNum3, 1)) << "mode 2 plays the try straight from Next";
}

// A try left pending on one lock must not swallow the progress of another level: only
// choosing the tried level again keeps it.
TEST_F(Menu, ChoosingAnotherLevelOrModeEndsAPendingTry) {
  start();
  struct Case {
    const char* what;
    std::function<void(GameMenu&)> then;
    int lvl_try;
  };
  // All rows try level 7 in mode 0 and differ only in what follows. Lvl_try alone tells whether
  // the try is still pending, as Lvl_try_numb keeps its 7 in every row.
  const Case cases[] = {
      {"the tried level", [](GameMenu& m) { m.LevelSelection(7); }, 1},
      {"another level", [](GameMenu& m) { m.LevelSelection(2); }, 0},
      {"another mode", [](GameMenu& m) { m.ENVIORNMENTSElection(1); }, 0},
      {"the time trial", [](GameMenu& m) { m.timetrail(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one menu, and choosing another mode or the time trial changes modeset, so
    // each round goes back to mode 0 before it starts its try.
    w.prefs().set_int("modeset", 0);
    menu->LevelTry_Rewardvideo(7);
    menu->lvltry2(7);
    c.then(*menu);
    EXPECT_EQ(pref("Lvl_try"), c.lvl_try);
    EXPECT_EQ(pref("Lvl_try_numb"), 7);
  }
}

TEST_F(Menu, PanelsAndCamerasFollowTheOperations) {
  start();
  menu->OnPlay();
  EXPECT_FALSE(menu->MainPanel->active_self());
  EXPECT_TRUE(menu->modeselection->active_self());
  menu->modebackbtn();
  EXPECT_TRUE(menu->MainPanel->active_self());
  EXPECT_TRUE(menu->modeselection->active_self()) << "modebackbtn leaves the mode panel as it was";
  // Opened by hand, so that levl_select_btn() has a level panel to close.
  menu->careerlevelPanel->set_active(true);
  menu->levl_select_btn();
  EXPECT_TRUE(menu->carselectionpanel->active_self());
  EXPECT_FALSE(menu->careerlevelPanel->active_self());
  menu->carselec_on();
  EXPECT_TRUE(menu->carselectioncam->active_self());
  EXPECT_FALSE(menu->mainmenucam->active_self());
  menu->maincam_on();
  EXPECT_TRUE(menu->mainmenucam->active_self());
  menu->carselectionback();
  EXPECT_FALSE(menu->carselectionpanel->active_self());
  menu->settingbtn();
  EXPECT_TRUE(menu->settingpanel->active_self());
  menu->settingback();
  EXPECT_FALSE(menu->settingpanel->active_self());
  menu->Later();
  EXPECT_FALSE(menu->later[0]->active_self());
  // Counted after the whole walk through the panels, so an event sent a second time on the way
  // back would show up here.
  EXPECT_EQ(sdk->count("MS_open"), 1u);
  EXPECT_EQ(sdk->count("CS_open"), 1u);

  menu->comingsooncall();
  // The notice stays up for four seconds: still there at 3.9 and gone at 4.1.
  w.run_for(3.9);
  EXPECT_TRUE(menu->comngsoon->active_self());
  w.run_for(0.2);
  EXPECT_FALSE(menu->comngsoon->active_self());

  EXPECT_FALSE(w->device().quit_requested());
  menu->OnQuitYes();
  EXPECT_TRUE(w->device().quit_requested());
}

TEST_F(Menu, TheCyclistRidesAndRestartsFromItsStartPoint) {
  // build() and not start(), because Cycle and StartPointInMM must be set before the menu's first
  // frame.
  build();
  {
    engine::World::BuildScope scope(w.world());
    auto& bike = w->create_object("Cycle", root);
    // Left inactive, so that the check after the first frame shows the menu switching the bicycle
    // on.
    bike.set_active(false);
    menu->Cycle = engine::Ref<platform::BicycleController>(bike.add_component<platform::BicycleController>());
    bike.add_component<game::Player>().IsInMainMenu = true;
    auto& start_point = w->create_object("StartPointInMM", root);
    start_point.transform().set_position({1, 2, 3});
    menu->StartPointInMM = start_point.ref();
  }
  w.frames(1);
  platform::BicycleController& bike = *menu->Cycle;
  EXPECT_TRUE(bike.game_object().active_self());
  EXPECT_FLOAT_EQ(bike.forward_acceleration, 1.f);
  EXPECT_TRUE(bike.get_component<game::Player>()->IsCycleMoving);

  // Gives the bicycle a second under way, so that the reset has something to undo.
  w.run_for(1);
  menu->ResetCyclePos();
  EXPECT_FLOAT_EQ(bike.forward_acceleration, 0.f);
  EXPECT_FLOAT_EQ(bike.speed, 0.f);
  EXPECT_TRUE(bike.brake);
  EXPECT_FALSE(bike.activeControl);
  engine::Vec3 p = bike.transform().position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  // Control comes back two seconds after the reset: not yet at 1.9, but by 2.1 the brake is off
  // and the acceleration is 1 again.
  w.run_for(1.9);
  EXPECT_FALSE(bike.activeControl);
  w.run_for(0.2);
  EXPECT_TRUE(bike.activeControl);
  EXPECT_FALSE(bike.brake);
  EXPECT_FLOAT_EQ(bike.forward_acceleration, 1.f);
}

}  // namespace
