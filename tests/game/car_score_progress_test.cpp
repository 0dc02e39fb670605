// Completion: the result texts, the rewards panel 7 s later, and the progress the
// level stores by mode, with its limits, level tries, star keys, lines and events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car_score_rig.h"
#include "engine/physics/box_collider.h"

using car_score_test::ScoreRig;

namespace {

// Follows one completion from the stored keys to what is stored 7 s later. In the first row level
// 4 equals the mark 4, so both become 5, the 2 stars go to "0star5" (level + 1), and the event is
// "M05_L_W".
TEST_F(ScoreRig, ProgressByMode) {
  struct Case {
    const char* name;
    // lvl_try of 1 means a level is being tried out of turn, and mark is the furthest progress
    // stored for the mode. A try puts the level key back to the mark: level 7 with mark 3 ends at
    // 3, while the stars still go to "0star8" for the level played.
    int mode, timetrail, lvl_try, level, mark, star;
    const char* level_key;
    const char* mark_key;
    int level_after, mark_after;
    const char* star_key;  // "" : none written
    std::vector<std::string> lines;  // all of them, in no order
    const char* event;     // "" : none
  };
  // Levels stop advancing at 20 in modes 0 and 1 and at 15 in mode 2, so rows sit on both sides of
  // each limit: 19 moves to 20, and 20 stays. A level below the mark moves on alone: level 2 with
  // mark 9 becomes 3, the mark stays 9 and no "Leveladded" line is written. The time trial keeps
  // its mark in comparetime, but its try row goes back to compare.
  const Case cases[] = {
      {"stunt", 0, 0, 0, 4, 4, 2, "level_number1", "compare1", 5, 5, "0star5", {"Leveladded5", "Success_Mode_0_5"},
       "M05_L_W"},
      {"stunt last advancing", 0, 0, 0, 19, 19, 3, "level_number1", "compare1", 20, 20, "0star20",
       {"Leveladded20", "Success_Mode_0_20"}, "M020_L_W"},
      {"stunt beyond", 0, 0, 0, 20, 20, 1, "level_number1", "compare1", 20, 20, "0star21", {"Success_Mode_0_20"},
       "M020_L_W"},
      {"stunt below the mark", 0, 0, 0, 2, 9, 1, "level_number1", "compare1", 3, 9, "0star3", {"Success_Mode_0_3"},
       "M03_L_W"},
      {"stunt try", 0, 0, 1, 7, 3, 2, "level_number1", "compare1", 3, 3, "0star8", {"Success_Mode_0_3"}, "M03_L_W"},
      {"deadly last advancing", 1, 0, 0, 19, 19, 2, "level_number", "compare", 20, 20, "1star20",
       {"Success_Mode_1_19", "Leveladded20"}, "M120_L_W"},
      {"deadly beyond", 1, 0, 0, 20, 20, 2, "level_number", "compare", 20, 20, "", {}, "M120_L_W"},
      {"deadly try", 1, 0, 1, 6, 2, 3, "level_number", "compare", 2, 2, "", {}, "M12_L_W"},
      {"time trial", 1, 1, 0, 3, 3, 1, "level_number", "comparetime", 4, 4, "3star4",
       {"Leveladded4", "Success_Mode_4_4"}, "M14_L_W"},
      {"time trial try", 1, 1, 1, 5, 2, 1, "level_number", "compare", 2, 2, "", {}, "M12_L_W"},
      {"mode 2 last advancing", 2, 0, 0, 14, 14, 2, "level_number2", "compare2", 15, 15, "2star15",
       {"Leveladded2215", "Success_Mode_2_15"}, "M215_L_W"},
      {"mode 2 beyond", 2, 0, 0, 15, 15, 2, "level_number2", "compare2", 15, 15, "2star16", {"Success_Mode_2_15"},
       "M215_L_W"},
      {"mode 2 try", 2, 0, 1, 9, 4, 3, "level_number2", "compare2", 4, 4, "2star10", {"Success_Mode_2_4"},
       "M24_L_W"},
      {"no such mode", 3, 0, 0, 2, 2, 2, "level_number", "compare", 2, 2, "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every star key starts marked, so a key this completion writes shows.
    for (const char* prefix : {"0star", "1star", "2star", "3star"})
      for (int n = 0; n <= 22; ++n) prefs((prefix + std::to_string(n)).c_str(), -1);
    // All level and mark keys are zeroed before the row writes its own two, so progress stored by
    // an earlier row cannot pass for this one's.
    for (const char* key : {"level_number1", "level_number", "level_number2", "compare1", "compare", "compare2",
                            "comparetime"})
      prefs(key, 0);
    prefs("modeset", c.mode);
    prefs("timetrail", c.timetrail);
    prefs("Lvl_try", c.lvl_try);
    prefs(c.level_key, c.level);
    prefs(c.mark_key, c.mark);
    prefs("star", c.star);
    build();
    // Console and event baselines are taken after the build, so what the level writes while
    // starting is not counted as progress.
    engine::console().clear();
    const std::size_t events_before = all_events();
    score->completecond();
    // Progress is stored when the rewards panel opens, 7 s after the completion, so the check
    // waits just past that.
    w.run_for(7.1);
    EXPECT_EQ(pref(c.level_key), c.level_after);
    EXPECT_EQ(pref(c.mark_key), c.mark_after);
    // The try mark is used up by any completion, even one in a mode that stores nothing else.
    EXPECT_EQ(pref("Lvl_try"), 0);
    for (const char* prefix : {"0star", "1star", "2star", "3star"})
      for (int n = 0; n <= 22; ++n) {
        const std::string key = prefix + std::to_string(n);
        // One comparison covers both cases: the expected key must hold the row's stars and all
        // others the -1 marker. With an empty star_key no key matches, so all of them must be
        // untouched.
        EXPECT_EQ(pref(key.c_str()), key == c.star_key ? c.star : -1) << key;
      }
    for (const std::string& line : c.lines) EXPECT_TRUE(w.logged(line)) << line;
    // Counts kinds of line, not lines, since logged_part answers yes or no. "stunt beyond" expects
    // a success line but no "Leveladded" line, so both counts are 1; a "Leveladded" line there
    // would make it 2 against 1.
    std::size_t lines = 0;
    for (const char* part : {"Leveladded", "Success_Mode_"}) lines += w.logged_part(part) ? 1 : 0;
    std::size_t expected_kinds = 0;
    for (const char* part : {"Leveladded", "Success_Mode_"})
      for (const std::string& line : c.lines)
        if (line.rfind(part, 0) == 0) {
          // One match is enough for a kind, so the expected count is built the same way as the one
          // above.
          ++expected_kinds;
          break;
        }
    EXPECT_EQ(lines, expected_kinds) << "no other progress line";
    if (*c.event) {
      ASSERT_EQ(all_events(), events_before + 1);
      EXPECT_EQ(sdk->events().back().name, c.event);
    } else {
      EXPECT_EQ(all_events(), events_before);
    }
    w->destroy(*root);
    w.frames(1);
  }
}

// The second completion comes 2 s into the first one's 7 s wait, and the 10 s that follow cover
// the ends of both, at 7 s and 9 s. Storing twice would take the level from 4 to 6 instead of 5.
TEST_F(ScoreRig, TwoCompletionsStoreProgressOnce) {
  prefs("modeset", 0);
  prefs("level_number1", 4);
  prefs("compare1", 4);
  build();
  score->completecond();
  w.run_for(2);
  score->completecond();
  w.run_for(10);
  EXPECT_EQ(pref("level_number1"), 5);
  EXPECT_EQ(pref("compare1"), 5);
  EXPECT_EQ(w.log_count("Success_Mode_0_5"), 1u);
  EXPECT_EQ(events("M05_L_W"), 1u);
  // unlockL turns false once progress is stored. After Complete1, which stores none, it is still
  // true.
  EXPECT_FALSE(score->unlockL);
}

// Splits the completion in two: the panel and result texts change within the call itself, while
// the rewards, the holders and the stored level wait for the 7 s.
TEST_F(ScoreRig, CompletionHidesThePanelAtOnceAndOpensTheRewardsSevenSecondsLater) {
  prefs("modeset", 1);
  prefs("level_number", 3);
  build(true);
  w.run_for(65);
  score->completecond();
  EXPECT_FALSE(shown(score->rcpanel));
  // The texts are filled before the level key moves on, so this shows 3 although the key reads 4
  // at the end.
  EXPECT_EQ(score->lvlnumb1->text(), "3") << "the stored index from before the completion";
  EXPECT_EQ(score->lvlnumb->text(), "");
  EXPECT_EQ(score->timeoflvl->text(), "1:05");
  EXPECT_EQ(score->timeoflvl1->text(), "1:05");
  EXPECT_EQ(score->stunts->text(), "7");
  EXPECT_EQ(score->stunts1->text(), "7");
  // Stopping at 6.9 s and going on to 7.1 s brackets the delay, so a panel that opens early fails
  // as well as one that opens late.
  w.run_for(6.9);
  EXPECT_FALSE(shown(score->Rewards_panel));
  EXPECT_EQ(pref("level_number"), 3);
  w.run_for(0.2);
  EXPECT_TRUE(shown(score->Rewards_panel));
  EXPECT_FALSE(shown(ui->danceboy[0]));
  EXPECT_TRUE(shown(ui->danceboy[1])) << "only the first dancer goes";
  EXPECT_FALSE(shown(ui->levels_handler));
  EXPECT_FALSE(shown(ui->levelsdeadly_handler));
  EXPECT_FALSE(shown(ui->levels2_handler));
  EXPECT_EQ(pref("level_number"), 4);
}

// Each text takes the stored index as it is, 5 and not 6, and the text of the other mode stays
// empty. Mode 2 fills neither, even though its key holds 11.
TEST_F(ScoreRig, StatsShowTheLevelOfTheirModeOnly) {
  struct Case {
    int mode;
    const char* lvlnumb;
    const char* lvlnumb1;
  };
  for (Case c : {Case{0, "5", ""}, Case{1, "", "8"}, Case{2, "", ""}}) {
    SCOPED_TRACE(c.mode);
    prefs("modeset", c.mode);
    prefs("level_number1", 5);
    prefs("level_number", 8);
    prefs("level_number2", 11);
    build();
    score->set_stats();
    EXPECT_EQ(score->lvlnumb->text(), c.lvlnumb);
    EXPECT_EQ(score->lvlnumb1->text(), c.lvlnumb1);
    w->destroy(*root);
    w.frames(1);
  }
}

// Complete1 shares the hidden panel and the 7 s wait with completecond but skips the progress: the
// level stays 4 and "0star5", the key a full completion would write, is not created. It does send
// "Success_Level_4".
TEST_F(ScoreRig, ShortCompletionOpensTheRewardsAndStoresNothing) {
  prefs("modeset", 0);
  prefs("level_number1", 4);
  build(true);
  // Switched on by hand so that finding it off afterwards shows the completion did it.
  ui->dancecam[0]->set_active(true);
  score->Complete1();
  EXPECT_FALSE(shown(score->rcpanel));
  EXPECT_EQ(score->timeoflvl->text(), "0:00");
  w.run_for(6.9);
  EXPECT_FALSE(shown(score->Rewards_panel));
  w.run_for(0.2);
  EXPECT_TRUE(shown(score->Rewards_panel));
  EXPECT_FALSE(shown(ui->dancecam[0]));
  // The second dancer goes too, unlike after completecond, which leaves it on show.
  EXPECT_FALSE(shown(ui->danceboy[1]));
  EXPECT_FALSE(shown(ui->levels_handler));
  EXPECT_EQ(events("Success_Level_4"), 1u);
  EXPECT_EQ(pref("level_number1"), 4);
  EXPECT_FALSE(has_pref("0star5"));
  EXPECT_TRUE(score->unlockL);
}

// The trigger methods are called directly, so no physics step is needed. The collider gets its
// "Player" tag only after the exit, so setting "Paint" does not depend on that tag.
TEST_F(ScoreRig, APlayerLeavingTheFinishPaintsIt) {
  build();
  auto& anim = obj("anim").add_component<engine::Animator>();
  score->anim = engine::Ref<engine::Animator>(anim);
  auto& other = obj("anything").add_component<engine::BoxCollider>();
  score->on_trigger_exit(other);
  EXPECT_TRUE(anim.get_bool("Paint"));
  other.game_object().set_tag("Player");
  // Entering with the tag completes the level in the same call: the panel is hidden with no frame
  // in between.
  score->on_trigger_enter(other);
  EXPECT_FALSE(shown(score->rcpanel)) << "the player entering completes the level";
}

}  // namespace
