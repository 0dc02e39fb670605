// The settings panel and the rating popup as the main menu builds them: sliders store
// their values, buttons reach their operations, links open the configured pages.
#include <gtest/gtest.h>
#include "content/build_list.h"
#include "content/scenes/main_menu/main_menu_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/audio/audio_source.h"
#include "engine/log/console.h"
#include "game/menu/GameMenu.h"
#include "game/shell/controlsscript.h"
#include "support/test_world.h"

// Uses the same builders as the main menu on a bare canvas, then works the controls by child path.
// The steps build on each other: the link and click counts depend on what was clicked before them.
TEST(SettingsPanel, SlidersButtonsLinksAndTheRatingPopupAreWired) {
  content::register_types();
  testing_support::TestWorld w;
  auto& canvas = w->create_object("Canvas");
  auto& menu = w->create_object("Menu", &canvas).add_component<game::GameMenu>();
  (void)menu;
  auto& panel = content::scenes::main_menu::add_settings_panel(w.world(), canvas);
  auto& popup = content::scenes::main_menu::add_rating_popup(w.world(), canvas);
  // The builder receives only the world and the canvas, so the menu is told here which panel is
  // its settings panel.
  menu.settingpanel = panel.ref();
  panel.set_active(true);
  w.frames(2);
  auto* music = panel.find_child("music")->get_component<engine::Slider>();
  music->set_value(17);
  // 17 is past the slider's top, so a stored 1 shows that the value is clamped before it is saved.
  EXPECT_FLOAT_EQ(w.prefs().get_float("music"), 1.f);
  panel.find_child("volume")->get_component<engine::Slider>()->set_value(0.4f);
  // The child is called "volume" but its value is stored under the key "sound".
  EXPECT_FLOAT_EQ(w.prefs().get_float("sound"), 0.4f);
  EXPECT_TRUE(panel.find_child("TiltBtn")->get_component<engine::Button>()->click());
  EXPECT_EQ(w.prefs().get_int("controlsset"), 2);
  for (const char* b : {"Links/PrivacyPolicyBtn", "Links/RateUsBtn", "Links/MoreGamesBtn"})
    EXPECT_TRUE(panel.find_child(b)->get_component<engine::Button>()->click());
  // Each link opens one page, in the order clicked, so index 1 below is the page of RateUsBtn. The
  // size is asserted first because that index needs it.
  ASSERT_EQ(w->device().opened_urls().size(), 3u);
  EXPECT_EQ(w->device().opened_urls()[1], "https://play.example.com/store/apps/details?id=com.stuntworks.game");
  auto* click = canvas.find_child("ButtonClickSound")->get_component<engine::AudioSource>();
  // One click from TiltBtn and three from the links make 4; moving the sliders adds none. BackBtn
  // is pressed only after this count.
  EXPECT_EQ(click->play_count(), 4);
  EXPECT_TRUE(panel.find_child("BackBtn")->get_component<engine::Button>()->click());
  EXPECT_FALSE(panel.active_self());
  popup.set_active(true);
  EXPECT_TRUE(popup.find_child("RateNowBtn")->get_component<engine::Button>()->click());
  EXPECT_TRUE(popup.find_child("thnku")->active_self());
  EXPECT_TRUE(popup.find_child("thnku/CloseBtn")->get_component<engine::Button>()->click());
  EXPECT_FALSE(popup.active_self());
  // active_self is the object's own flag, so this shows that the thank-you box was itself switched
  // off and not merely hidden with its parent. The popup can then open again without it.
  EXPECT_FALSE(popup.find_child("thnku")->active_self());
  // Tearing the panels down with the scene (the popup open) logs no error.
  popup.set_active(true);
  // The build list is needed only from here on, since the panels above were built by hand.
  w->set_build_list(content::build_list());
  w->load_scene(0);
  w.frames(2);
  // This looks at the console lines of the whole test, so an error from an earlier click fails it
  // too.
  for (auto& l : engine::console().lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

// No GameMenu exists when the panel is built, so the back button cannot depend on a menu found at
// that moment; it has to reach the one present when it is clicked.
TEST(SettingsPanel, BackButtonReachesAMenuMadeLater) {
  content::register_types();
  testing_support::TestWorld w;
  auto& canvas = w->create_object("Canvas");
  auto& panel = content::scenes::main_menu::add_settings_panel(w.world(), canvas);
  auto& menu = w->create_object("Menu", &canvas).add_component<game::GameMenu>();
  menu.settingpanel = panel.ref();
  panel.set_active(true);
  EXPECT_TRUE(panel.find_child("BackBtn")->get_component<engine::Button>()->click());
  EXPECT_FALSE(panel.active_self());
}
