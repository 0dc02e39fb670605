// The puzzle's run: the level a selection plays, the unlock rule of a win, the menu's
// level list and its locks, and the reactions above a car.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/game_types.h"
#include "game/parking_jam/GameManager.h"
#include "game/parking_jam/JamParkLevelSelecion.h"
#include "game/parking_jam/MenuManager.h"
#include "support/test_world.h"

using game::GameManager;
using game::JamParkLevelSelecion;
using testing_support::TestWorld;

namespace {

// Plays the puzzle's progress from choosing a level to winning it. The chosen level and the unlock
// mark are static members of the level list, while the count of unlocked levels is stored under
// "Level". The manager reads the choice, builds that level and counts its cars; once none is left,
// the win updates all three values. Statics outlive a test's world, so the fixture resets them
// before and after each test.
struct Run : ::testing::Test {
  Run() {
    game::register_types();
    engine::Registry::global().reset_statics();
  }
  ~Run() override { engine::Registry::global().reset_statics(); }
  TestWorld w;

  // Makes a manager with levels named "Level1" and up, each holding a single car. The build scope
  // delays its awake until the list is filled.
  GameManager& manager(int templates) {
    engine::World::BuildScope scope(w.world());
    auto& gm = w->create_object("GameManager").add_component<GameManager>();
    for (int i = 0; i < templates; ++i)
      gm.Levels.push_back(std::make_shared<engine::Template>("Level" + std::to_string(i + 1), [](engine::GameObject& r) {
        // The tag makes the object count as a car, and the level root as its parent lets a test
        // reach it as child 0.
        r.world().create_object("Car", &r).set_tag("Player");
      }));
    return gm;
  }
};

TEST(JamRunRules, ASelectionOutsideTheLevelsPlaysTheNearestOne) {
  // Each row is selection, number of levels, level played. Selections are held between 1 and the
  // number of levels; with no levels at all, the lower bound wins and gives 1.
  const int cases[][3] = {{0, 10, 1}, {-5, 10, 1}, {1, 10, 1}, {7, 10, 7}, {10, 10, 10}, {11, 10, 10}, {99, 3, 3}, {4, 0, 1}};
  for (auto& c : cases) EXPECT_EQ(GameManager::playable_level(c[0], c[1]), c[2]) << c[0] << " of " << c[1];
}

TEST_F(Run, ANewPlayersPresetLevelZeroPlaysLevelOne) {
  // Must be set before the manager wakes and reads it.
  JamParkLevelSelecion::selectedLevel = 0;
  GameManager& gm = manager(3);
  w.frames(2);
  EXPECT_EQ(gm.CurrentLevel, 1);
  // The corrected number is also written back, so the static no longer holds 0.
  EXPECT_EQ(JamParkLevelSelecion::selectedLevel, 1);
  ASSERT_TRUE(gm.level.get());
  EXPECT_EQ(gm.level->name(), "Level1");
  EXPECT_EQ(gm.TotalCars, 1);
}

TEST_F(Run, EveryWinUnlocksOneMoreUpToTenLevels) {
  struct Case {
    int stored, unlocked, selected;
    int stored_after, unlocked_after, selected_after;
  };
  const Case cases[] = {
      {0, 0, 1, 1, 1, 2},     // a new player wins level 1: level 2 opens and is next
      {3, 3, 1, 4, 4, 2},     // replaying level 1 with "Level" at 3 still unlocks one more
      {8, 8, 9, 9, 9, 10},    // the last unlock
      {9, 9, 10, 9, 9, 10},   // nothing more to unlock; winning level 10 stays on 10
      {9, 9, 4, 9, 9, 5},
      {2, 5, 3, 2, 5, 4},     // an unlock mark above the stored one unlocks nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + std::to_string(c.unlocked) + " " + std::to_string(c.selected));
    w.prefs().set_int("Level", c.stored);
    // Set apart from the stored count, because the last row needs the two to differ.
    JamParkLevelSelecion::UnlockedLevel = c.unlocked;
    JamParkLevelSelecion::selectedLevel = c.selected;
    // GameWin is called directly on a manager without levels, so a row tests the unlock rule
    // alone. The first row takes the stored count from 0 to 1 and the selection from 1 to 2.
    w->create_object("gm" + std::to_string(c.stored)).add_component<GameManager>().GameWin();
    EXPECT_EQ(w.prefs().get_int("Level"), c.stored_after);
    EXPECT_EQ(JamParkLevelSelecion::UnlockedLevel, c.unlocked_after);
    EXPECT_EQ(JamParkLevelSelecion::selectedLevel, c.selected_after);
  }
}

TEST_F(Run, TheWinWaitsWhilePausedAndComesTheFrameAfterResuming) {
  JamParkLevelSelecion::selectedLevel = 2;
  GameManager& gm = manager(3);
  w.frames(2);
  gm.Pause(true);
  EXPECT_EQ(w->time().time_scale(), 0);
  // Removes the level's one car, which would win the game if time were running.
  w->destroy(*gm.level->child(0));
  w.frames(3);
  EXPECT_EQ(gm.TotalCars, 0);
  EXPECT_TRUE(gm.isActive) << "the pause panel";
  EXPECT_EQ(w.prefs().get_int("Level"), 0) << "no win while paused";
  gm.Pause(false);
  w.frames(1);
  EXPECT_EQ(w.prefs().get_int("Level"), 1);
  // The win raises the stored count to 1, which is still below the selected 2. In the table above,
  // each selection that moves on is at or below the unlock mark after the win.
  EXPECT_EQ(JamParkLevelSelecion::selectedLevel, 2) << "level 2 is past the last unlock: it stays selected";
}

TEST_F(Run, TheListLocksEveryLevelPastTheUnlockMark) {
  w.prefs().set_int("Level", 2);
  engine::GameObject& list = w->create_object("List");
  // Kept inactive while the buttons are added, because the locks are set when the list is shown.
  list.set_active(false);
  auto& sel = list.add_component<JamParkLevelSelecion>();
  for (int i = 0; i < 5; ++i) {
    engine::GameObject& b = w->create_object("Level" + std::to_string(i + 1), &list);
    // The order of these children matters: the lock has to be the second one, child(1), as the
    // checks below read it.
    w->create_object("label", &b);
    w->create_object("Lock", &b);
    sel.levels.push_back(engine::Ref<engine::Button>(&b.add_component<engine::Button>()));
  }
  list.set_active(true);  // the panel opens
  for (int i = 0; i < 5; ++i) {
    // A stored 2 opens indices 0 to 2, which are levels 1 to 3; the buttons of levels 4 and 5 stay
    // locked.
    EXPECT_EQ(sel.levels[static_cast<std::size_t>(i)]->interactable(), i <= 2) << i;
    EXPECT_EQ(sel.levels[static_cast<std::size_t>(i)]->game_object().child(1)->active_self(), i > 2) << i;
  }
  EXPECT_EQ(JamParkLevelSelecion::selectedLevel, 2);
  EXPECT_TRUE(w.logged("Unlock levels 2"));
}

TEST_F(Run, TheMenuShowsTheNextLevelAndOpensItsAddresses) {
  w.prefs().set_int("Level", 4);
  engine::GameObject& o = w->create_object("Menu");
  auto& text = w->create_object("LevelText", &o).add_component<engine::Text>();
  auto& menu = o.add_component<game::MenuManager>();
  menu.LevelText = engine::Ref<engine::Text>(&text);
  w.frames(1);
  // The stored count is 4, and the label names the level after it.
  EXPECT_EQ(text.text(), "Current Level : 5");
  menu.MoreGames();
  menu.RateUs();
  EXPECT_EQ(w->device().opened_urls(), (std::vector<std::string>{menu.MoreGamesURL, menu.RateUsURL}));
}

TEST_F(Run, AReactionSitsAboveTheCarUnderItsFirstChild) {
  GameManager& gm = manager(1);
  gm.SadEmojies = {std::make_shared<engine::Template>("Sad", [](engine::GameObject&) {})};
  engine::GameObject& car = w->create_object("Car");
  car.transform().set_position({2, 0.3f, 1});
  engine::GameObject& body = w->create_object("Body", &car);
  w.frames(1);
  // The picture becomes a child of Body, the car's first child, and stands 1 unit above the car:
  // 0.3 + 1 = 1.3 in y.
  gm.SadReaction(car);
  ASSERT_EQ(body.child_count(), 1u);
  EXPECT_TRUE(engine::near(body.child(0)->transform().position(), {2, 1.3f, 1}));
  gm.HappyReaction(car);  // no happy pictures set: nothing
  EXPECT_EQ(body.child_count(), 1u);
}

}  // namespace
