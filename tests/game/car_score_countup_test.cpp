// The result panel: the stars one after another, then the count-up of the time, stunt
// and bonus amounts into the total, and the one payout into the wallet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car_score_rig.h"

using car_score_test::ScoreRig;

namespace {

TEST_F(ScoreRig, StarsShowOneAfterAnotherAndTheLastStartsTheCount) {
  struct Case {
    int randomnum;
    std::vector<double> star_at;  // seconds after complete_call_Zu
  };
  for (const Case& c : {Case{0, {0.4}}, Case{1, {0.4, 0.9}}, Case{2, {0.4, 0.9, 1.2}}}) {
    SCOPED_TRACE(c.randomnum);
    build();
    score->randomnum = c.randomnum;
    score->complete_call_Zu();
    double t = 0;
    for (std::size_t i = 0; i < c.star_at.size(); ++i) {
      w.run_for(c.star_at[i] - 0.02 - t);
      EXPECT_FALSE(shown(score->stars[i])) << "star " << i << " not yet";
      // Each wait ends on the first frame after it is due: up to a frame late apiece.
      w.run_for(0.08);
      t = c.star_at[i] + 0.06;
      EXPECT_TRUE(shown(score->stars[i])) << "star " << i;
      const bool last = i + 1 == c.star_at.size();
      EXPECT_EQ(score->tslider || score->sslider, last) << "the count starts with the last star";
    }
    w.run_for(2);
    for (std::size_t i = c.star_at.size(); i < 3; ++i) EXPECT_FALSE(shown(score->stars[i]));
    score->starsoff();
    for (auto& s : score->stars) EXPECT_FALSE(shown(s));
    w->destroy(*root);
    w.frames(1);
  }
}

TEST_F(ScoreRig, CountUpRunsItsFourPhasesAndPaysOnce) {
  build();
  prefs("cashin", 100);
  score->Timer = 20;
  score->stunter = 50;
  score->bonuser = 10;
  score->tslider = true;
  // One row per frame at 60 fps: the phase running after it and the count so far.
  struct Row {
    bool t, s, b;
    int dumping, cash;
  };
  const Row rows[] = {
      {true, false, false, 13, 0},     // 800/60 a frame
      {true, false, false, 26, 0},     // a Timer of 20 is passed in the second frame
      {false, true, false, 0, 26},     // the time count is banked; stunts next frame
      {false, true, false, 15, 26},    // 900/60 a frame
      {false, true, false, 30, 26},
      {false, true, false, 45, 26},
      {false, true, false, 60, 26},
      {false, false, true, 0, 86},
      {false, false, true, 18, 86},    // 1100/60 a frame
      {false, false, false, 3, 104},   // banked, paid, and the total counts at once
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    w.frames(1);
    EXPECT_EQ(score->tslider, rows[i].t);
    EXPECT_EQ(score->sslider, rows[i].s);
    EXPECT_EQ(score->bslider, rows[i].b);
    EXPECT_EQ(score->dumpingvalue, rows[i].dumping);
    EXPECT_EQ(score->cashnmber, rows[i].cash);
  }
  EXPECT_EQ(score->TTimeText->text(), "+20");
  EXPECT_EQ(score->SStuntsText->text(), "+50");
  EXPECT_EQ(score->BBonusText->text(), "+10");
  EXPECT_FALSE(score->otp);
  EXPECT_EQ(pref("cashin"), 204) << "the sum of the three counts";
  EXPECT_EQ(pref("Cash"), 104) << "the level's cash, for the result panel's bonus";
  EXPECT_EQ(score->totalbonus->text(), "+3");

  // The total at 200 a second, the counter sound started again every counting frame.
  int frames = 1;
  while (score->opt2 && frames < 100) {
    w.frames(1);
    ++frames;
  }
  EXPECT_FALSE(score->opt2);
  EXPECT_EQ(frames, 33) << "32 counting frames to pass 104, then the one that ends it";
  EXPECT_EQ(counter->play_count(), 32);
  EXPECT_EQ(score->totalbonus->text(), "+106");
  w.run_for(5);
  EXPECT_EQ(pref("cashin"), 204) << "paid once";
  EXPECT_EQ(counter->play_count(), 32);
  EXPECT_EQ(score->totalbonus->text(), "+106");

  // The panel opened again starts its stars again, but pays nothing more.
  score->complete_call_Zu();
  w.run_for(5);
  EXPECT_EQ(pref("cashin"), 204);
}

TEST_F(ScoreRig, NoCounterSoundCountsInSilence) {
  build(false, false);
  score->Timer = 20;
  score->stunter = 50;
  score->bonuser = 10;
  score->tslider = true;
  w.run_for(2);
  EXPECT_FALSE(score->opt2);
  EXPECT_EQ(pref("cashin"), 104);
}

TEST_F(ScoreRig, ActivationStartsAFreshCountAndTheStartDrawsTheBonuses) {
  build();
  score->cashnmber = 50;
  score->otp = false;
  score->opt2 = false;
  score->dump2 = 3;
  score->game_object().set_active(false);
  score->game_object().set_active(true);
  EXPECT_EQ(score->cashnmber, 0);
  EXPECT_EQ(score->dumpingvalue, 0);
  EXPECT_FLOAT_EQ(score->dump2, 0);
  EXPECT_TRUE(score->otp);
  EXPECT_TRUE(score->opt2);
  EXPECT_EQ(game::GCParkingbarScrip::inst.get(), score);
}

// With a seeded world, every draw stays in its range and both ends come up.
TEST_F(ScoreRig, DrawsStayInTheirRangesBothEndsIncluded) {
  struct Range {
    int game::GCParkingbarScrip::*field;
    int lo, hi;
    int seen_lo = 0, seen_hi = 0;
  };
  Range ranges[] = {{&game::GCParkingbarScrip::randomnum, 0, 2},
                    {&game::GCParkingbarScrip::Timer, 20, 150},
                    {&game::GCParkingbarScrip::stunter, 50, 200},
                    {&game::GCParkingbarScrip::bonuser, 10, 100}};
  w->random().reseed(7);
  for (int run = 0; run < 600; ++run) {
    build();
    for (Range& r : ranges) {
      const int v = score->*r.field;
      ASSERT_GE(v, r.lo);
      ASSERT_LE(v, r.hi);
      r.seen_lo += v == r.lo;
      r.seen_hi += v == r.hi;
    }
    w->destroy(*root);
    w.frames(1);
  }
  for (const Range& r : ranges) {
    EXPECT_GT(r.seen_lo, 0) << r.lo;
    EXPECT_GT(r.seen_hi, 0) << r.hi;
  }
}

}  // namespace
