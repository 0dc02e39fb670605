// While a level's intro flies, the picture is the intro's: film bars, caption and skip
// button, with the driving panel's read-outs and buttons waiting until it ends.
#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "app/view/draw_list.h"
#include "app_fixture.h"
#include "game/car_levels/GamePlayUI.h"

namespace {

struct Seen {
  bool film_bars = false;
  bool driving_panel = false;
};

Seen seen(const engine::World& world) {
  Seen s;
  const engine::GameObject* panel = game::GamePlayUI::inst.get()->RcPanel.get();
  for (const app::view::UiItem& item : app::view::build_draw_list(world).ui) {
    s.film_bars = s.film_bars || item.sprite == "intro_frame";
    for (const engine::GameObject* o = item.source ? &item.source->game_object() : nullptr; o; o = o->parent())
      s.driving_panel = s.driving_panel || o == panel;
  }
  return s;
}

TEST(ViewIntroFrame, TheDrivingPanelWaitsUnderTheFilmBarsUntilTheIntroEnds) {
  app_test::TempDir dir;
  app::SessionOptions options;
  options.data_dir = dir.path();
  app::Session session(options);
  session.prefs().set_int("f", 1);
  session.prefs().set_int("modeset", 0);
  session.prefs().set_int("level_number1", 0);
  session.boot();
  session.wait(3);
  session.world()->load_scene(std::string("GamePlay"));
  session.frames(2);
  ASSERT_NE(game::GamePlayUI::inst.get(), nullptr);
  // The first frames (before the intro takes the screen), the first camera, the second.
  for (double step : {0.1, 0.9, 2.0}) {
    SCOPED_TRACE(step);
    session.wait(step);
    const Seen s = seen(*session.world());
    EXPECT_TRUE(s.film_bars);
    EXPECT_FALSE(s.driving_panel);
  }
  game::GamePlayUI::inst.get()->skipsanicall();
  session.wait(4);
  const Seen after = seen(*session.world());
  EXPECT_FALSE(after.film_bars);
  EXPECT_TRUE(after.driving_panel);
}

}  // namespace
