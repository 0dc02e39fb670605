// The start of a car level: the stored choice builds the level, places the car and
// the checkpoint marker, and bad stored indices leave the level or car out.
#include <gtest/gtest.h>

#include "car_run_fixture.h"
#include "engine/math/quat.h"

using car_run_test::Car;
using car_run_test::CarRun;

namespace {

// The level built under `holder`, or nullptr.
engine::GameObject* built(const CarRun::ObjRef& holder) { return holder->child_count() ? holder->child(0) : nullptr; }

// All rows share one world and its stored values, so each row writes all its keys again and
// destroys its level at the end.
TEST_F(CarRun, LevelStartBuildsTheStoredLevelOfEachMode) {
  struct Case {
    int mode, level_number1, level_number, level_number2;
    const char* holder;  // nullptr: no level
    const char* level;
  };
  // In the first three rows the keys of the other modes hold 0, so reading the wrong one would
  // build template 0 instead. The mode 3 row holds 1 everywhere, a valid index, so the mode alone
  // is what leaves the level out.
  for (Case c : {Case{0, 2, 0, 0, "levels_handler", "stunt2"}, Case{1, 0, 4, 0, "levelsdeadly_handler", "deadly4"},
                 Case{2, 0, 0, 3, "levels2_handler", "third3"}, Case{3, 1, 1, 1, nullptr, nullptr}}) {
    SCOPED_TRACE(testing::Message() << "modeset " << c.mode);
    prefs("modeset", c.mode);
    prefs("level_number1", c.level_number1);
    prefs("level_number", c.level_number);
    prefs("level_number2", c.level_number2);
    prefs("MNum", 1);
    build();
    w.frames(1);
    // All three holders are checked, so a level built under the wrong one fails as well as one not
    // built.
    for (auto* h : {&ui->levels_handler, &ui->levelsdeadly_handler, &ui->levels2_handler}) {
      engine::GameObject* lvl = built(*h);
      if (c.holder && (*h)->name() == c.holder) {
        ASSERT_NE(lvl, nullptr);
        EXPECT_EQ(lvl->name(), c.level);
        // The template puts its root at local (0, 0, 100), and being placed under the holder must
        // not change that.
        EXPECT_TRUE(engine::near(lvl->transform().local_position(), {0, 0, 100})) << "keeps its local placement";
      } else {
        EXPECT_EQ(lvl, nullptr) << (*h)->name();
      }
    }
    // The label follows level_number1 in every mode: the mode 1 row plays "deadly4" but shows "1",
    // from 0 + 1.
    EXPECT_EQ(ui->LevelNoTxt->text(), std::to_string(c.level_number1 + 1));
    // The car is placed in every mode, even without a level.
    Car& car = cars[1];
    // MNum is 1, so the second car is switched on and the first stays off.
    EXPECT_TRUE(car.obj->active_in_hierarchy());
    EXPECT_FALSE(cars[0].obj->active_self());
    EXPECT_TRUE(engine::near(car.obj->transform().position(), car_run_test::kCarPos));
    EXPECT_EQ(car.obj->parent(), w->find("GamePlay/Car Pos"));
    EXPECT_EQ(ui->DummyPos.get(), w->find("GamePlay/Car Pos"));
    EXPECT_EQ(ui->CarPlayer.get(), car.player);
    // These templates carry no start point, so the marker stays where the car was placed.
    EXPECT_TRUE(engine::near(ui->dummy->transform().position(), car_run_test::kCarPos));
    w->destroy(*root);
    w.frames(1);
  }
}

// With LevelSet on, the component's own modenumb and levelnumber replace the stored choice:
// modeset goes from 0 to 2 and all three level keys become 6. The label reads "7", so it is filled
// from the new value.
TEST_F(CarRun, LevelSetWritesTheFourKeysAndBuildsNothing) {
  prefs("modeset", 0);
  build([](game::GamePlayUI& g) {
    g.LevelSet = true;
    g.modenumb = 2;
    g.levelnumber = 6;
  });
  w.frames(1);
  EXPECT_EQ(pref("modeset"), 2);
  EXPECT_EQ(pref("level_number"), 6);
  EXPECT_EQ(pref("level_number1"), 6);
  EXPECT_EQ(pref("level_number2"), 6);
  EXPECT_EQ(ui->levels_handler->child_count() + ui->levelsdeadly_handler->child_count() +
                ui->levels2_handler->child_count(),
            0u);
  EXPECT_EQ(ui->LevelNoTxt->text(), "7");
}

// The fixture has five stunt templates and two cars, so level 5 and car 2 are the first indices
// past the end and -1 is the first before the start. A bad level must not stop the car from being
// placed, nor a bad car the level from being built.
TEST_F(CarRun, StoredIndicesOutsideTheListsLeaveTheLevelOrCarOut) {
  struct Case {
    int level, car;
    bool level_built, car_placed;
  };
  for (Case c : {Case{5, 0, false, true}, Case{-1, 0, false, true}, Case{0, 2, true, false},
                 Case{0, -1, true, false}, Case{-3, 9, false, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", car " << c.car);
    prefs("modeset", 0);
    prefs("level_number1", c.level);
    prefs("MNum", c.car);
    build();
    w.frames(1);
    EXPECT_EQ(ui->levels_handler->child_count(), c.level_built ? 1u : 0u);
    // Rows that place a car have MNum 0, so the first car alone tells the outcome. No row stores
    // 1, so the second must stay off throughout.
    EXPECT_EQ(cars[0].obj->active_self(), c.car_placed);
    EXPECT_FALSE(cars[1].obj->active_self());
    EXPECT_EQ(ui->CarControl.get(), nullptr);
    EXPECT_EQ(static_cast<bool>(ui->CarPlayer), c.car_placed);
    // Putting a missing car back does nothing.
    ui->Reset();
    ui->Resetorg();
    ui->carunlock();
    // The extra frames give work delayed by the three calls time to run while the car is still
    // absent.
    w.frames(20);
    w->destroy(*root);
    w.frames(1);
  }
}

TEST_F(CarRun, CheckpointMarkerStartsOnTheLevelsStartPoint) {
  const engine::Vec3 start{7, 1, -2};
  struct Case {
    int mode;
    bool test_mode;
  };
  // The start point is asked of the played level's own template; the stunt level with
  // the same number has a start point of its own elsewhere, which only mode 0 uses.
  const engine::Vec3 stunt_start{-30, 1, 5};
  // The last row stores level 0 but plays TestLevelNum 3. Only template 3 has a start point, so
  // using the stored number would leave the marker at the car's position.
  for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.test_mode ? " test" : ""));
    prefs("modeset", c.mode);
    // In test mode the stored level is not the one played.
    const int stored = c.test_mode ? 0 : 3;
    prefs("level_number1", stored);
    prefs("level_number", stored);
    prefs("level_number2", stored);
    // The setup runs after the template lists are filled, so entry 3 exists and can be replaced.
    build([&](game::GamePlayUI& g) {
      g.levels[3] = level("stunt3", c.mode == 0 ? &start : &stunt_start);
      if (c.mode == 1) g.levelsdeadly[3] = level("deadly3", &start);
      if (c.mode == 2) g.levels2[3] = level("third3", &start);
      g.IsTestMode = c.test_mode;
      g.TestLevelNum = 3;
    });
    w.frames(1);
    EXPECT_TRUE(engine::near(ui->dummy->transform().position(), start));
    // The template turns its start point by 45 degrees and the car's place by 90, so a marker that
    // took only the position, or kept the car's heading, fails.
    EXPECT_TRUE(engine::near(ui->dummy->transform().rotation(), engine::Quat::euler(0, 45, 0), 0.1f));
    if (c.test_mode) {
      ASSERT_EQ(ui->levels2_handler->child_count(), 1u);
      EXPECT_EQ(ui->levels2_handler->child(0)->name(), "third3");
    }
    w->destroy(*root);
    w.frames(1);
  }
}

// The first checks come straight after build(), before a frame has run, so they cover what
// creation itself does. The char flip and the volume are checked one frame later.
TEST_F(CarRun, CreationClearsTheMagnetPicksTheMusicAndFlipsChar) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    prefs("modeset", mode);
    prefs("MG_Coin", 1);
    const int char_before = pref("char");
    build();
    EXPECT_EQ(pref("MG_Coin"), 0);
    EXPECT_EQ(game::GamePlayUI::inst.get(), ui);
    EXPECT_EQ(shown(ui->stuntsound), mode == 0);
    // Mode 2 shares the deadly sound with mode 1; the stunt sound belongs to mode 0 alone.
    EXPECT_EQ(shown(ui->deadlysound), mode != 0);
    w.frames(1);
    // The stored value carries over from one row to the next, so three builds flip it both ways:
    // from 0 it goes to 1, 0 and 1.
    EXPECT_EQ(pref("char"), char_before == 0 ? 1 : 0);
    EXPECT_FLOAT_EQ(w->master_volume(), 1);
    w->destroy(*root);
    w.frames(1);
  }
}

}  // namespace
