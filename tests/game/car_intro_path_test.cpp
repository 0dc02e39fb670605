// The path intro: out along the points, back at four times the speed, ended as it turns
// for the first point; the skip; the skip button on the first levels only.
#include "car_intro_rig.h"

namespace {

using car_intro_test::IntroRun;
using engine::Vec3;

// Flies a camera along short lists of points in a running level and checks the turn back, the skip
// and what the controller shows meanwhile. SetUp builds the level and runs one frame, so the
// controller has started before path_intro switches the camera object on. A speed of 60 moves one
// unit a frame, which lets the tests count distance in frames.
struct PathIntro : IntroRun {
  void SetUp() override {
    start_level();
    w.frames(1);
  }
};

TEST_F(PathIntro, TwoPointsTurnBackAtTheSecondAtFourTimesTheSpeedAndEndTheNextFrame) {
  auto& flight = path_intro({{0, 10, 0}, {0, 10, 6}}, 60);  // 1 unit a frame at 60 fps
  ASSERT_EQ(game::trackcamani2::instant.get(), &flight);
  // The camera is placed on point 0, so its first target is already point 1.
  EXPECT_EQ(flight.target.get(), flight.targets[1].get());
  auto& cam = flight.game_object();
  w.frames(6);
  EXPECT_TRUE(engine::near(cam.transform().position(), {0, 10, 6}));
  w.frames(1);  // there: the point's index catches up with the target
  EXPECT_EQ(flight.i, 1);
  EXPECT_FALSE(flight.reverse);
  w.frames(1);
  EXPECT_TRUE(flight.reverse);
  EXPECT_FLOAT_EQ(flight.speed, 240);
  EXPECT_EQ(flight.i, 0);
  EXPECT_EQ(flight.target.get(), flight.targets[0].get());
  EXPECT_TRUE(cam.active_self());
  EXPECT_FALSE(w.logged("end++"));
  w.frames(1);
  EXPECT_TRUE(w.logged("end++"));
  EXPECT_FALSE(cam.active_self());
  // The turn raised the speed to 240, which is 4 units a frame: 6 - 4 = 2. The step is flown
  // before the object goes inactive in the same frame.
  EXPECT_NEAR(cam.transform().position().z, 2, 1e-3f) << "one step of the way back was flown";
}

TEST_F(PathIntro, ThreePointsFlyOutAndBackToTheFirstLeg) {
  auto& flight = path_intro({{0, 5, 0}, {0, 5, 3}, {0, 5, 6}}, 60);
  std::vector<int> seen;
  // The bound of 20 frames makes a flight that does not end fail the check below instead of
  // hanging the run.
  for (int f = 0; f < 20 && flight.game_object().active_self(); ++f) {
    w.frames(1);
    // Repeats are dropped, so the comparison is about the order of the legs and not about how many
    // frames each one took.
    if (seen.empty() || seen.back() != flight.i) seen.push_back(flight.i);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1, 0}));
  EXPECT_FALSE(flight.game_object().active_self());
}

TEST_F(PathIntro, TurnsTowardEachPointsLook) {
  auto& flight = path_intro({{0, 5, 0}, {0, 5, 100}}, 1);
  flight.rotation = 1;
  flight.targets[1]->transform().set_euler_angles({0, 90, 0});
  w.run_for(0.5);
  const float yaw = flight.transform().euler_angles().y;
  EXPECT_GT(yaw, 10.f);
  EXPECT_LT(yaw, 90.f);
}

TEST_F(PathIntro, SkipDuringTheFirstLegKeepsTheTargetTurnsBackAndEndsTheNextFrame) {
  auto& flight = path_intro({{0, 10, 0}, {0, 10, 60}, {0, 10, 120}}, 60);
  w.frames(3);
  ASSERT_EQ(flight.i, 0);
  flight.skipani();
  EXPECT_EQ(flight.target.get(), flight.targets[1].get());
  EXPECT_TRUE(flight.reverse);
  EXPECT_FLOAT_EQ(flight.speed, 240);
  flight.skipani();
  EXPECT_FLOAT_EQ(flight.speed, 960) << "a second skip speeds up again";
  // At 960 the camera covers 16 units a frame and is still far short of point 1 at 60, so the end
  // comes from turning back on the first leg, not from arriving.
  w.frames(1);
  EXPECT_TRUE(w.logged("end++"));
  EXPECT_FALSE(flight.game_object().active_self());
}

TEST_F(PathIntro, SkipLaterHeadsForThePointBeforeTheTarget) {
  auto& flight = path_intro({{0, 10, 0}, {0, 10, 3}, {0, 10, 60}}, 60);
  w.frames(8);
  // Point 2 lies 57 units past point 1, so it cannot be reached in eight frames. The index 2
  // therefore stands for the leg under way, and the skip steps back to point 1.
  ASSERT_EQ(flight.i, 2);
  ui->skipsanicall();  // the controller finds the path intro by its object's name
  EXPECT_TRUE(ui->skipbool);
  EXPECT_TRUE(flight.reverse);
  EXPECT_EQ(flight.target.get(), flight.targets[1].get());
  for (int f = 0; f < 60 && flight.game_object().active_self(); ++f) w.frames(1);
  EXPECT_FALSE(flight.game_object().active_self());
  EXPECT_TRUE(w.logged("end++"));
}

TEST_F(PathIntro, HidesTheDrivingViewAfterHalfASecondWithTheCaption) {
  path_intro({{0, 10, 0}, {0, 10, 600}}, 1);
  w.run_for(0.45);
  EXPECT_TRUE(shown(ui->rcc_cam));
  w.run_for(0.1);
  EXPECT_FALSE(shown(ui->rcc_cam));
  EXPECT_FALSE(shown(ui->rcc_btns));
  EXPECT_TRUE(w.logged("off rccc"));
  EXPECT_TRUE(ui->Stuntstxt_startview->active_self());
  EXPECT_FALSE(ui->Deadlytxt_startview->active_self());
  EXPECT_FALSE(shown(ui->Startraceview)) << "the path intro has no overlay";
}

struct SkipButton : IntroRun, ::testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(SkipButton, ShowsAfterFiveSecondsOnlyOnTheFirstLevelOfModesZeroAndOne) {
  const auto [mode, level, shows] = GetParam();
  start_level(mode, level);
  // start_level writes the level keys of modes 0 and 1, so mode 2 needs its own key set here,
  // before the first frame.
  if (mode == 2) prefs("level_number2", level);
  w.frames(1);
  // With 6000 units to fly at speed 1, the flight cannot end before the button is due.
  path_intro({{0, 10, 0}, {0, 10, 6000}}, 1);
  w.run_for(4.9);
  EXPECT_FALSE(ui->skip->active_self());
  w.run_for(0.2);
  EXPECT_EQ(ui->skip->active_self(), shows);
}

INSTANTIATE_TEST_SUITE_P(Levels, SkipButton,
                         ::testing::Values(std::tuple{0, 0, true}, std::tuple{1, 0, true}, std::tuple{0, 1, false},
                                           std::tuple{1, 3, false}, std::tuple{2, 0, false}));

}  // namespace
