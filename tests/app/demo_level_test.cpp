// The demo's car level: through the menu into stunt level 1, driven to the finish by
// the driver bot, with the pick-ups and the game's events printed on the way.
#include "app/demo_level.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/demo.h"
#include "app_fixture.h"

namespace {

TEST(DemoLevel, ABuildWithoutACarLevelSaysSoAndIsDone) {
  app_test::TempDir dir;
  app::Session session(app_test::test_session_options(dir.path()));
  session.boot();
  std::ostringstream out;
  EXPECT_TRUE(app::play_car_level(session, out));
  EXPECT_EQ(out.str(), "level: this build has no car level (no GamePlay scene)\n");
}

TEST(DemoLevel, DrivesStuntLevelOneToTheFinishLineAndItsResult) {
  app_test::TempDir dir;
  app::SessionOptions o;
  o.data_dir = dir.path();
  std::ostringstream out;
  ASSERT_EQ(app::run_demo(std::move(o), out, 10), 0) << out.str();
  const std::string s = out.str();
  for (const char* line : {"demo: walked the main menu", "level: scene GamePlay, modeset 0, level_number1 0, car 0",
                           ": the driver bot takes the car", ": coin, coins 10", ": star, stars 1", ": finish line",
                           "demo: drove stunt level 1 to the finish in ", ": rewards panel open, ",
                           "level: level_number1 now 1, compare1 1, 0star1 3", "jam: scene Game, level 1, 2 cars",
                           "jam bot: Car1 up", "jam: win panel open after 2 swipes; \"Level\" now 1"})
    EXPECT_NE(s.find(line), std::string::npos) << line << "\n" << s;
  // The pick-ups come before the finish, and the finish before the closing line.
  EXPECT_LT(s.find(": coin, coins 10"), s.find(": finish line"));
  EXPECT_LT(s.find(": finish line"), s.find("demo: drove stunt level 1"));
  // The count-up pays into the wallet: the daily reward's 500, then the bonuses.
  const std::size_t paid = s.find(", paid ");
  ASSERT_NE(paid, std::string::npos) << s;
  const int amount = std::stoi(s.substr(paid + 7));
  EXPECT_GE(amount, 20 + 50 + 10);
  EXPECT_NE(s.find("level: cashin 500 -> " + std::to_string(500 + amount)), std::string::npos) << s;
}

}  // namespace
