/*
 * Drives a test world by hand-set frame lengths and checks how real time becomes game time,
 * physics steps and repeatable runs.
 */
#include <gtest/gtest.h>

#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

class FixedCounter : public engine::Behaviour {
 public:
  int fixed = 0;
  float fixed_dt = 0;
  void fixed_update() override {
    ++fixed;
    // Read inside the step on purpose: here delta_time() must give the step length, not the
    // frame's.
    fixed_dt = world().time().delta_time();
  }
};

TEST(Time, GameTimeIsRealTimeTimesScale) {
  TestWorld w;
  w->time().set_time_scale(0.5f);
  w.frames(60);
  EXPECT_NEAR(w->time().unscaled_time(), 1.0, 1e-9);
  EXPECT_NEAR(w->time().time(), 0.5, 1e-6);
  EXPECT_NEAR(w->time().delta_time(), 0.5f / 60, 1e-7);
  EXPECT_NEAR(w->time().unscaled_delta_time(), 1.f / 60, 1e-7);
  w->time().set_time_scale(-3);
  EXPECT_EQ(w->time().time_scale(), 0.f) << "a negative scale is taken as 0";
}

TEST(Time, PhysicsStepsEveryFiftiethOfAGameSecond) {
  struct Case {
    float scale;
    double real_seconds;
    int expected_steps;
  } cases[] = {
      {1.f, 1.0, 50},
      {0.5f, 1.0, 25},
      {0.f, 5.0, 0},
      {2.f, 1.0, 100},
      // At 0.001 one step takes 20 s of real time.
      {0.001f, 41.0, 2},
  };
  for (auto& c : cases) {
    TestWorld w;
    auto& f = w->create_object("f").add_component<FixedCounter>();
    w->time().set_time_scale(c.scale);
    // For the slowest case, 41 s at scale 0.001 is 0.041 game seconds: past the second step at
    // 0.04, short of a third at 0.06.
    w.run_for(c.real_seconds);
    EXPECT_EQ(f.fixed, c.expected_steps) << "scale " << c.scale;
    // At scale 0 no step runs, and fixed_dt still holds its initial 0.
    if (f.fixed > 0) {
      EXPECT_FLOAT_EQ(f.fixed_dt, 0.02f) << "delta time in a physics step is the step";
    }
  }
}

TEST(Time, ALongFrameCountsAsAtMostAThirdOfASecondOfGameTime) {
  TestWorld w;
  w.frames(1, 5.0);
  EXPECT_NEAR(w->time().time(), 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(w->time().unscaled_time(), 5.0, 1e-9);
}

TEST(Time, ManualClockMakesRunsRepeatable) {
  auto run = [] {
    // Each run builds its own world from the same argument, so nothing carries over from the
    // first.
    TestWorld w(7);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
      w.frames(1);
      draws.push_back(w->random().range_inclusive(0, 1000));
    }
    return std::make_pair(draws, w->time().time());
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
