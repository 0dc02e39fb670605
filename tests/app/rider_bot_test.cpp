// The rider bot: its steering for a bicycle's turn rate, and a ride of every shipped
// bicycle level from the start to its completion panel, through the QA language.
#include "app/bot/rider_bot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/qa/parser.h"
#include "app/qa/runner.h"
#include "app/session.h"
#include "app_fixture.h"
#include "content/levels/bicycle_levels.h"

namespace {

TEST(RiderBot, SteersAsHardAsTheArcNeedsAtTheBicyclesTurnRate) {
  using app::bot::RiderBot;
  // An arc of radius 10 m at 10 m/s turns at 1 rad/s, 57 degrees a second.
  EXPECT_NEAR(RiderBot::steer_for(0.1f, 10, 75), 57.3f / 75, 0.01f);
  EXPECT_NEAR(RiderBot::steer_for(-0.1f, 10, 75), -57.3f / 75, 0.01f);
  EXPECT_EQ(RiderBot::steer_for(0.5f, 10, 75), 1) << "tighter than the bicycle can turn: full steer";
  EXPECT_EQ(RiderBot::steer_for(0.1f, 10, 0), 0) << "a bicycle that cannot turn";
  EXPECT_EQ(RiderBot::steer_for(0, 10, 75), 0);
}

class RideEveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(RideEveryLevel, TheRiderBotRidesItToTheCompletionPanel) {
  const int index = GetParam();
  ASSERT_NE(content::levels::find_bicycle_level(index), nullptr) << "bicycle level " << index + 1 << " is shipped";
  const std::string script = "prefs set cyclemode int 1\nprefs set modeset int 0\nprefs set level_number1 int " +
                             std::to_string(index) +
                             "\nboot\nload GamePlay\nframes 2\ndrive bot on\nwait 120\n"
                             "expect log \"rider bot: over the finish line\"\n"
                             "expect active CicleGameManager.CompletePanel true\n"
                             "expect no-log \"rider bot: reset\"\n"
                             "expect prefs star == 3\n";
  app_test::TempDir dir;
  app::SessionOptions o;  // the game's own scenes
  o.data_dir = dir.path();
  app::Session session(std::move(o));
  std::ostringstream out;
  const app::qa::Summary s = app::qa::run_lines(app::qa::parse_script(script), session, out);
  EXPECT_EQ(s.failed, 0) << out.str();
}

INSTANTIATE_TEST_SUITE_P(BicycleLevels, RideEveryLevel, ::testing::Range(0, content::levels::kBicycleLevels));

}  // namespace
