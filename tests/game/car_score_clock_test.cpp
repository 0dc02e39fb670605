// The run's clocks: the elapsed time, and the time trial's five minutes, shown as
// minutes and seconds, whose end fails the level once.
#include <gtest/gtest.h>

#include "car_score_rig.h"

using car_score_test::ScoreRig;

namespace {

// Counts the time trial's fails while the fail component is not part of the build.
class FailCount : public engine::Behaviour {
 public:
  static inline int fails = 0;
  void levelfaildelaycall() { ++fails; }
  static void reflect(engine::TypeBuilder<FailCount>& t) { t.op("levelfaildelaycall", &FailCount::levelfaildelaycall); }
};

TEST(ScoreClock, MinutesAndTwoDigitSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (Case c : {Case{300, "5:00"}, Case{299.99f, "4:59"}, Case{61.5f, "1:01"}, Case{59.99f, "0:59"}, Case{0, "0:00"},
                 Case{605, "10:05"}, Case{-0.5f, "-1:59"}, Case{-1e-8f, "-1:59"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(game::GCParkingbarScrip::clock_text(c.seconds), c.text);
  }
}

TEST_F(ScoreRig, OnlyTheTimeTrialShowsItsClock) {
  for (int timetrail : {0, 1}) {
    SCOPED_TRACE(timetrail);
    prefs("timetrail", timetrail);
    build();
    EXPECT_EQ(shown(score->timer_txt), timetrail == 1);
    EXPECT_EQ(score->timer_text->text(), timetrail ? "4:59" : "");
    EXPECT_NEAR(score->timer1, timetrail ? 300 - 1.0 / 60 : 0, 1e-4);
    w.run_for(10);
    EXPECT_NEAR(score->timer, 10 + 1.0 / 60, 0.02) << "the elapsed time runs in every mode";
    w->destroy(*root);
    w.frames(1);
  }
}

TEST_F(ScoreRig, TheTimeTrialFailsOnceWhenItsFiveMinutesAreUp) {
  auto& registry = engine::Registry::global();
  const bool counting = !registry.find("GCFailScript");
  if (counting) registry.add<FailCount>("GCFailScript");
  FailCount::fails = 0;
  prefs("modeset", 1);
  prefs("timetrail", 1);
  prefs("level_number", 3);
  build();
  // With the fail component built in, its fail event is what a fail leaves behind.
  engine::GameObject& fail = obj("FailSystem");
  auto fails = [&]() -> int {
    return counting ? FailCount::fails : static_cast<int>(events("Fail_Level_3"));
  };
  registry.find("GCFailScript")->add(fail);
  // Half a second off each mark: the clock adds up frame times in floats.
  w.run_for(120.5);
  EXPECT_EQ(score->timer_text->text(), "2:59");
  w.run_for(178.9);
  EXPECT_EQ(score->timer_text->text(), "0:00");
  EXPECT_EQ(fails(), 0);
  w.run_for(4);  // past the end, and past the fail panel's 3 s
  EXPECT_EQ(fails(), 1);
  EXPECT_EQ(score->timeoflvl1->text(), counting ? "" : "5:00") << "the fail fills the result texts";
  w.run_for(60);
  EXPECT_EQ(fails(), 1) << "once";
}

TEST_F(ScoreRig, ACompletedLevelStopsItsClocksWhenItIsPutAway) {
  prefs("modeset", 1);
  prefs("timetrail", 1);
  build();
  w.run_for(290);
  score->completecond();
  w.run_for(7.1);
  const float clock = score->timer1;
  EXPECT_LT(clock, 3.5f) << "still running until the rewards panel opens";
  EXPECT_GT(clock, 2.5f);
  w.run_for(30);
  EXPECT_FLOAT_EQ(score->timer1, clock);
  EXPECT_EQ(events("Fail_Level_0"), 0u) << "no fail behind the rewards panel";
}

}  // namespace
