// The controls of a car level run: putting the car back, pause, the restart with skip,
// the bonus countdown, the finish celebration, the countdown sounds, home and next.
#include <gtest/gtest.h>

#include "car_run_fixture.h"
#include "engine/audio/audio_source.h"
#include "game/car_levels/trackcamani.h"
#include "game/car_levels/trackcamani2.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"

using car_run_test::CarRun;
using car_run_test::completions;

namespace {

// Drives the level controller through its public calls and checks the car, panels, sounds, stored
// values and scene that result. This fixture builds a mode 0 level and runs one frame, so the
// controller has started. Tests on the plain CarRun set their own values before building, or need
// the build list because they load another scene. Waits are checked just before and just after
// they are due.
struct CarRunLevel : CarRun {
  void SetUp() override {
    prefs("modeset", 0);
    build();
    w.frames(1);
  }
};

TEST_F(CarRunLevel, ResetAndResetorgPutTheCarBackAndHoldItForAMoment) {
  struct Case {
    bool to_checkpoint;  // Reset; else Resetorg
    float height;
  };
  // The checkpoint marker gets a place and heading of its own, so a Reset that used the other
  // marker would be noticed.
  ui->dummy->transform().set_position(car_run_test::kCheckpoint);
  ui->dummy->transform().set_euler_angles({0, -60, 0});
  for (Case c : {Case{true, -0.7f}, Case{false, 1.0f}}) {
    auto& car = active();
    // The car is taken away from both markers first, so each case has to move it.
    car.obj->transform().set_position({0, 0, 0});
    if (c.to_checkpoint) ui->Reset(); else ui->Resetorg();
    const auto& m = (c.to_checkpoint ? ui->dummy : ui->dummypnt4reset)->transform();
    // The two calls use different heights: Reset puts the car 0.7 below its marker, Resetorg 1
    // above its own.
    EXPECT_TRUE(engine::near(car.obj->transform().position(), m.position() + engine::Vec3{0, c.height, 0}));
    EXPECT_TRUE(engine::near(car.obj->transform().rotation(), m.rotation(), 0.1f));
    EXPECT_TRUE(car.body->is_kinematic());
    w.run_for(0.15);
    EXPECT_TRUE(car.body->is_kinematic());
    w.run_for(0.1);
    EXPECT_FALSE(car.body->is_kinematic()) << "freed 0.2 s later";
  }
}

TEST_F(CarRunLevel, PauseCreepsOnAtAThousandthAndResumeRestores) {
  bool fired = false;
  ui->invoke("probe", 1, [&] { fired = true; });
  ui->OnPause();
  EXPECT_FLOAT_EQ(scale(), 0.001f);
  EXPECT_TRUE(shown(ui->PausePanel));
  EXPECT_FALSE(shown(ui->RcPanel));
  // 990 s at a scale of 0.001 are 0.99 s of game time, just short of the probe's one second; 20 s
  // more make 1.01.
  w.run_for(990, 0.25);
  EXPECT_FALSE(fired);
  w.run_for(20, 0.25);
  EXPECT_TRUE(fired) << "a 1 s game wait lasts 1000 s of real time";
  ui->OnResume();
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_TRUE(shown(ui->RcPanel));
  EXPECT_TRUE(shown(ui->rccam));
  EXPECT_FALSE(shown(ui->PausePanel));
  EXPECT_TRUE(shown(ui->stuntsound));
}

TEST_F(CarRun, RestartSkipHidesTheIntroOfEveryLaterStart) {
  prefs("modeset", 0);
  use_build_list();
  w.frames(1);
  w.run_for(1.5);
  EXPECT_FALSE(w.logged("resra=+++0")) << "no skip before restart_skip";
  EXPECT_TRUE(shown(ui->Startraceview));
  // The request has to outlive the scene, because OnRestart loads a new one and the new controller
  // acts on it.
  ui->restart_skip();
  ui->OnRestart();
  w.frames(2);  // the new scene and its start step
  w.run_for(0.9);
  EXPECT_TRUE(shown(ui->Startraceview)) << "not before a second";
  EXPECT_FALSE(shown(ui->rcc_btns));
  w.run_for(0.2);
  EXPECT_TRUE(w.logged("resra=+++0"));
  EXPECT_TRUE(ui->skipbool);
  EXPECT_TRUE(shown(ui->rcc_btns));
  EXPECT_TRUE(shown(ui->rcc_cam));
  EXPECT_FALSE(shown(ui->Startraceview));
  EXPECT_EQ(w->find("GamePlay/ani cams"), nullptr);
  EXPECT_FALSE(active().body->is_kinematic());
}

TEST_F(CarRunLevel, BonusCountdownTicksBelowFiveAndCompletesOnce) {
  ui->timer = 60;
  ui->timerbool = true;
  w.frames(1);
  // One frame takes 60 to about 59.98, and the text drops the fraction instead of rounding it.
  EXPECT_EQ(ui->timertxt->text(), "59");
  // With the first frame, about 54.92 s have gone and 5.08 are left; 0.2 s later 4.88 are left and
  // the ticking starts.
  w.run_for(54.9);
  EXPECT_FALSE(ui->timersound->is_playing());
  w.run_for(0.2);
  EXPECT_TRUE(ui->timersound->is_playing()) << "ticking below 5 s";
  EXPECT_EQ(completions, 0);
  w.run_for(5.5);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(ui->bonuswin);
  EXPECT_FALSE(ui->timersound->is_playing());
  // Gives the clock time to run out again. The win already noted must keep a second completion
  // from being counted.
  ui->timer = 1;
  w.run_for(2);
  EXPECT_EQ(completions, 1) << "a bonus level completes once";
}

TEST_F(CarRunLevel, BonusLevelShowsTheInstructionsThenStartsTheClock) {
  prefs("bonus_level", 1);
  ui->bonus_level();
  EXPECT_TRUE(shown(ui->timerimage));
  EXPECT_TRUE(shown(ui->bonusins));
  w.run_for(9.9);
  EXPECT_FALSE(ui->timerbool);
  w.run_for(0.2);
  EXPECT_FALSE(shown(ui->bonusins));
  EXPECT_TRUE(ui->timerbool);
}

TEST_F(CarRunLevel, ReviveHoldKeepsTheFillEmpty) {
  // A fill above zero shows that the held frame empties it, and the slide request is dropped in
  // the same frame.
  ui->fill->set_fill_amount(0.6f);
  ui->rslider = true;
  ui->filamou = true;
  w.frames(1);
  EXPECT_FLOAT_EQ(ui->fill->fill_amount(), 0);
  EXPECT_FALSE(ui->rslider);
}

TEST_F(CarRunLevel, FinishCelebrationParksTheCarOnTheDanceSpot) {
  ui->cartransformer();
  w.run_for(0.9);
  EXPECT_FALSE(shown(ui->dancecam[0]));
  w.run_for(0.2);
  EXPECT_TRUE(active().body->is_kinematic());
  EXPECT_TRUE(engine::near(active().obj->transform().position(), {50, 0.65f, 50}));
  for (auto& o : ui->dancecam) EXPECT_TRUE(shown(o));
  EXPECT_TRUE(shown(ui->danceboy[0]));
  ui->camsoff();
  EXPECT_FALSE(shown(ui->dancecam[1]));
}

TEST_F(CarRunLevel, CountdownPlaysEachSoundASecondApartThenShowsTheControls) {
  const char* names[] = {"COUNT 3", "COUNT 2", "COUNT 1", "COUNT GO"};
  std::vector<engine::AudioSource*> sounds;
  // The sound objects are made before the routine starts, so they are there under their names when
  // it plays them.
  for (const char* n : names) sounds.push_back(&obj(n).add_component<engine::AudioSource>());
  ui->start_routine("three");
  for (int beat = 0; beat < 4; ++beat) {
    SCOPED_TRACE(names[beat]);
    // The sounds fall at 0.5, 1.5, 2.5 and 3.5 s. The first is checked at 0.45 and 0.55; from
    // there each 0.9 + 0.1 moves the pair of checks on by one second, to 1.45 and 1.55 and so on.
    w.run_for(beat == 0 ? 0.45 : 0.9);
    EXPECT_EQ(sounds[static_cast<std::size_t>(beat)]->play_count(), 0);
    w.run_for(beat == 0 ? 0.1 : 0.1);
    EXPECT_EQ(sounds[static_cast<std::size_t>(beat)]->play_count(), 1);
  }
  EXPECT_TRUE(shown(ui->RcPanel));
}

TEST_F(CarRun, NextAndHomeBothGoToTheMenu) {
  for (bool next : {true, false}) {
    SCOPED_TRACE(next ? "next" : "home");
    // The flag is static and starts at the opposite value, so the check below proves that the
    // button wrote it.
    game::GamePlayUI::isnextClick = !next;
    use_build_list();
    w.frames(1);
    next ? ui->OnNext() : ui->OnHome();
    w.frames(1);
    EXPECT_EQ(w->active_scene().name(), "MainMenu");
    EXPECT_EQ(game::GamePlayUI::isnextClick, next);
  }
}

TEST_F(CarRun, CompleteRestartReplaysTheLevelJustWonInItsOwnSetOnly) {
  struct Case {
    int mode;
    const char* key;
    int after_win;  // the set's current level once the win was stored
    int expected;   // after restart
  };
  // Level 3 was won; the other sets' current levels (7) must not move.
  for (Case c : {Case{0, "level_number1", 4, 3}, Case{1, "level_number", 4, 3}, Case{2, "level_number2", 4, 3},
                 Case{0, "level_number1", 3, 3},    // the last level of a set does not move on
                 Case{2, "level_number2", 1, 1}}) {  // a try sent it back to the unlock mark
    SCOPED_TRACE(c.key);
    // All three sets start at 7, then the set under test gets 3; a restart that touches the wrong
    // set shows up as a changed 7.
    for (const char* k : {"level_number1", "level_number", "level_number2"}) prefs(k, 7);
    prefs("modeset", c.mode);
    prefs(c.key, 3);
    use_build_list();
    w.frames(1);
    // Num keeps the level the run began with, even after the stored value moves on. The restart
    // results fit the lower of the two: stored 4 with Num 3 gives 3, stored 1 with Num 3 stays 1.
    ASSERT_EQ(ui->Num, 3);
    prefs(c.key, c.after_win);
    ui->OnCompleteRestart();
    w.frames(2);  // the new scene and its start step
    EXPECT_EQ(w->active_scene().name(), "GamePlay");
    EXPECT_EQ(pref(c.key), c.expected);
    for (const char* k : {"level_number1", "level_number", "level_number2"}) {
      if (std::string(k) == c.key) continue;
      EXPECT_EQ(pref(k), 7) << k;
    }
    EXPECT_EQ(ui->Num, c.expected) << "the new run plays that level";
  }
}

TEST_F(CarRunLevel, CoinTextsAndCashUpdate) {
  prefs("coins", 12);
  prefs("coinsearned", 30);
  ui->cointextupdate();
  EXPECT_EQ(ui->coins->text(), "12");
  EXPECT_EQ(ui->coinsfinal->text(), "12");
  ui->cashupdate();
  // The coins held are added to those earned before: 30 + 12 = 42.
  EXPECT_EQ(pref("coinsearned"), 42);
}

TEST_F(CarRunLevel, GameoffHidesTheLevelHolders) {
  ui->gameoff();
  EXPECT_FALSE(shown(ui->levels_handler));
  EXPECT_FALSE(shown(ui->levelsdeadly_handler));
  EXPECT_FALSE(shown(ui->levels2_handler));
}

}  // namespace

namespace {

TEST_F(CarRunLevel, SkipAsksThePathIntroWhenItIsThereElseTheCameraIntro) {
  ui->skipbool = false;
  ui->skipsanicall();  // no intro in the level: nothing to ask
  EXPECT_TRUE(ui->skipbool);

  // A path intro turns back; the car stays held until its flight ends.
  auto& path = obj("new_zu_camera ani track").add_component<game::trackcamani2>();
  // Both intros are present, so the first skip shows that the path intro goes first.
  auto& cams = obj("cams").add_component<game::trackcamani>();
  w.frames(1);
  // The car must be held here, or being freed by the second skip could not be told from never
  // having been held.
  active().body->set_kinematic(true);
  ui->skipsanicall();
  EXPECT_TRUE(path.reverse);
  EXPECT_TRUE(active().body->is_kinematic());

  // Without one, the three-camera intro ends at once and hands the car over.
  path.game_object().set_active(false);
  // An inactive path intro no longer counts as being in the level, so the same call now reaches
  // the three-camera intro.
  ui->skipsanicall();
  EXPECT_FALSE(active().body->is_kinematic());
  EXPECT_EQ(game::trackcamani::inst.get(), &cams);
}

TEST_F(CarRunLevel, CarOnShowsTheStartButtonAfterTwoAndAHalfSeconds) {
  auto& rig = obj("CycleCamera");
  auto& first = obj("pivot", true, &rig);
  obj("a", true, &first);
  auto& second = obj("b", true, &first);
  ui->CycleCamera = engine::Ref<platform::VehicleCamera>(rig.add_component<platform::VehicleCamera>());
  // The level was built in mode 0. The deadly sound chosen below shows that CarOn reads the mode
  // when it is called.
  prefs("modeset", 1);
  ui->CarOn();
  w.run_for(2.4);
  EXPECT_FALSE(shown(ui->StartButton));
  w.run_for(0.2);
  EXPECT_TRUE(shown(ui->StartButton));
  // The object switched off is the second child of the rig's first child, so the order in which
  // the children are made matters.
  EXPECT_FALSE(second.active_self());
  EXPECT_TRUE(shown(ui->deadlysound));
  EXPECT_FALSE(shown(ui->stuntsound));
}

TEST_F(CarRunLevel, SpeedButtonsChangeTheCarsDrag) {
  auto& car = active();
  auto& control = car.obj->add_component<platform::VehicleController>();
  control.set_enabled(false);
  // A speed other than zero makes the drop to 0 visible; slowing also raises the body's drag to 1,
  // and speeding up lowers it to 0.05.
  control.speed = 40;
  ui->speedresuce();
  EXPECT_FLOAT_EQ(control.speed, 0);
  EXPECT_FLOAT_EQ(car.body->drag, 1);
  ui->speedinc();
  EXPECT_FLOAT_EQ(car.body->drag, 0.05f);
}

}  // namespace

namespace {

// A second put-back in the hold's last frame moves the held car; the car must not leave
// the hold at the speed of that jump (the move is a put-back, not a push).
TEST_F(CarRunLevel, APutBackInTheHoldsLastFrameLeavesTheCarStanding) {
  ui->dummy->transform().set_position(car_run_test::kCheckpoint);
  // The hold lasts 0.2 s. At 0.19 the remaining 0.01 s is less than a frame at 60 fps, so the
  // second move and the release fall closest together.
  for (double late : {0.1, 0.18, 0.19}) {
    SCOPED_TRACE(late);
    auto& car = active();
    ui->Resetorg();
    w.run_for(late);
    ui->Reset();
    // Longer than one whole hold, so the car is free again even if the second call started the
    // wait anew.
    w.run_for(0.3);
    ASSERT_FALSE(car.body->is_kinematic());
    // A jump between the two markers within one frame would give a speed far above 2 if it counted
    // as motion; the margin leaves room for a short fall after the release.
    EXPECT_LT(car.body->velocity().length(), 2.f);
  }
}

}  // namespace
