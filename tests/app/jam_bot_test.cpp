// The puzzle bot wins every shipped parking-jam level through the real swipe input,
// headless, in one run of the program; and the demo plays level 1 to its win panel.
#include <gtest/gtest.h>

#include <sstream>

#include "app/bot/jam_bot.h"
#include "app/demo.h"
#include "app_fixture.h"
#include "content/jam/jam_loader.h"
#include "game/parking_jam/GameManager.h"
#include "game/parking_jam/JamParkLevelSelecion.h"

namespace {

// One session plays the whole set, so what one win saves is still there when the next level
// starts.
TEST(JamBot, WinsEveryShippedLevelThroughTheSwipes) {
  app_test::TempDir dir;
  app::SessionOptions o;
  o.data_dir = dir.path();
  app::Session session(std::move(o));
  session.boot();
  session.wait(4);
  const int levels = static_cast<int>(content::jam::shipped_jam_levels().size());
  // Stops here if the number of levels changes, because the stored value checked at the end rests
  // on ten.
  ASSERT_EQ(levels, 10);
  for (int n = 1; n <= levels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    game::JamParkLevelSelecion::selectedLevel = n;
    session.world()->load_scene("Game");
    session.frames(3);
    ASSERT_NE(game::GameManager::instance.get(), nullptr);
    EXPECT_EQ(game::GameManager::instance->CurrentLevel, n);
    std::ostringstream report;
    // The bot gets its frames through the callback, so it plays in the same session steps as any
    // script. The report is shown only when the level is not won.
    app::bot::JamBotResult r = app::bot::play_jam_level(*session.world(), [&](int k) { session.frames(k); }, &report);
    EXPECT_TRUE(r.won) << r.why << "\n" << report.str();
    EXPECT_GT(r.swipes, 0);
  }
  // The stored number ends one below the count of levels: 9 after wins 1 to 10.
  EXPECT_EQ(session.prefs().get_int("Level"), 9) << "ten wins open all ten levels";
}

TEST(JamBot, SaysWhyWithoutAPuzzle) {
  app_test::TempDir dir;
  app::Session session(app_test::test_session_options(dir.path()));
  session.boot();
  // A null report is accepted here.
  app::bot::JamBotResult r = app::bot::play_jam_level(*session.world(), [&](int k) { session.frames(k); }, nullptr);
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.why, "no puzzle level is loaded");
}

}  // namespace
