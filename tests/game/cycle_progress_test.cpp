// What Next after a win and Restart store and report in a bicycle level, set by set.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/store/prefs_store.h"
#include "game/bicycle_levels/bicycle_progress.h"

namespace {

using Prefs = std::map<std::string, int>;

// Log lines and events go into separate lists, so the order within each list is kept but not the
// order between a log line and an event.
struct Said {
  std::vector<std::string> log, events;
};

// Runs the win step against the given store and returns what it reported. The store is changed in
// place, so the caller checks the new values in the same object afterwards.
Said win(engine::MemoryPrefsStore& s) {
  Said out;
  // Both lambdas hold a reference to the local result, so they are valid only while this call
  // runs.
  game::bicycle_progress::store_win(
      s, [&](const std::string& l) { out.log.push_back(l); }, [&](const std::string& e) { out.events.push_back(e); });
  return out;
}

// One row of the table below. Rows are filled by position, so the order of the fields must match
// the order of the values in each row.
struct WinCase {
  const char* what;
  // Keys left out here are missing from the store, not zero: an ordinary set 1 row has no
  // timetrail key at all.
  Prefs before;
  Prefs after;                      // keys that must hold these values
  std::vector<std::string> absent;  // star records that must not be written
  std::vector<std::string> log;
  std::vector<std::string> events;
  // The scene expected once the win has been stored, not the one for the level just played.
  const char* next_scene;
};

// Star records are named by set and level index plus one, while the event carries the level number
// left after storing. In the first row index 0 with 2 stars gives 0star1 = 2, level_number1 goes
// to 1 and the event is M01_L_W. A trial instead puts the level back to the mark: index 6 with
// compare1 at 2 ends at 2 and clears Lvl_try. A time trial in set 1 records under 3star and moves
// comparetime.
TEST(CycleProgress, NextAfterAWinStoresTheStarsAndOpensTheNextLevelOfEachSet) {
  const WinCase cases[] = {
      {"set 0, first level, two stars",
       {{"modeset", 0}, {"level_number1", 0}, {"compare1", 0}, {"star", 2}},
       {{"0star1", 2}, {"level_number1", 1}, {"compare1", 1}},
       {},
       {"0star1star", "Leveladded1", "Success_Mode_0_1"},
       {"M01_L_W"},
       "GamePlay"},
      {"set 0, a replayed level below the mark",
       {{"modeset", 0}, {"level_number1", 2}, {"compare1", 5}, {"star", 3}},
       {{"0star3", 3}, {"level_number1", 3}, {"compare1", 5}},
       {},
       {"0star3star", "Success_Mode_0_3"},
       {"M03_L_W"},
       "GamePlay"},
      {"set 0, a trial unlocks nothing",
       {{"modeset", 0}, {"level_number1", 6}, {"compare1", 2}, {"Lvl_try", 1}, {"star", 1}},
       {{"0star7", 1}, {"level_number1", 2}, {"compare1", 2}, {"Lvl_try", 0}},
       {},
       {"0star7star", "Success_Mode_0_2"},
       {"M02_L_W"},
       "GamePlay"},
      {"set 0, level index 8 leaves for the menu",
       {{"modeset", 0}, {"level_number1", 8}, {"compare1", 8}, {"star", 3}},
       {{"0star9", 3}, {"level_number1", 9}, {"compare1", 9}},
       {},
       {"0star9star", "Leveladded9", "Success_Mode_0_9"},
       {"M09_L_W"},
       "MainMenu"},
      {"set 0, index 19 moves on to 20",
       {{"modeset", 0}, {"level_number1", 19}, {"compare1", 19}, {"star", 2}},
       {{"0star20", 2}, {"level_number1", 20}, {"compare1", 20}},
       {},
       {"0star20star", "Leveladded20", "Success_Mode_0_20"},
       {"M020_L_W"},
       "MainMenu"},
      {"set 0, index 20 stores the stars and moves nothing",
       {{"modeset", 0}, {"level_number1", 20}, {"compare1", 20}, {"star", 1}},
       {{"0star21", 1}, {"level_number1", 20}, {"compare1", 20}},
       {},
       {"0star21star", "Success_Mode_0_20"},
       {"M020_L_W"},
       "MainMenu"},
      {"set 1, ordinary",
       {{"modeset", 1}, {"level_number", 3}, {"compare", 3}, {"star", 2}, {"level_number1", 0}},
       {{"1star4", 2}, {"level_number", 4}, {"compare", 4}},
       {},
       {"Success_Mode_1_3", "1star4star", "Leveladded4"},
       {"M14_L_W"},
       "GamePlay"},
      {"set 1, time trial",
       {{"modeset", 1}, {"timetrail", 1}, {"level_number", 0}, {"comparetime", 0}, {"star", 3}},
       {{"3star1", 3}, {"level_number", 1}, {"comparetime", 1}},
       {"1star1"},
       {"3star1star", "Leveladded1", "Success_Mode_4_1"},
       {"M11_L_W"},
       "GamePlay"},
      {"set 1, a trial writes no star record",
       {{"modeset", 1}, {"level_number", 5}, {"compare", 1}, {"Lvl_try", 1}, {"star", 3}},
       {{"level_number", 1}, {"compare", 1}, {"Lvl_try", 0}},
       {"1star6", "3star6"},
       {},
       {"M11_L_W"},
       "GamePlay"},
      {"set 1, index 20 writes no star record",
       {{"modeset", 1}, {"level_number", 20}, {"compare", 20}, {"star", 3}},
       {{"level_number", 20}},
       {"1star21"},
       {},
       {"M120_L_W"},
       "GamePlay"},
      {"set 2, ordinary",
       {{"modeset", 2}, {"level_number2", 4}, {"compare2", 4}, {"star", 1}},
       {{"2star5", 1}, {"level_number2", 5}, {"compare2", 5}},
       {},
       {"2star5star", "Leveladded225", "Success_Mode_2_5"},
       {"M25_L_W"},
       "GamePlay"},
      {"set 2 stops advancing at 15",
       {{"modeset", 2}, {"level_number2", 15}, {"compare2", 15}, {"star", 2}},
       {{"2star16", 2}, {"level_number2", 15}, {"compare2", 15}},
       {},
       {"2star16star", "Success_Mode_2_15"},
       {"M215_L_W"},
       "GamePlay"},
      {"set 2, a trial",
       {{"modeset", 2}, {"level_number2", 9}, {"compare2", 3}, {"Lvl_try", 1}, {"star", 2}},
       {{"2star10", 2}, {"level_number2", 3}, {"compare2", 3}, {"Lvl_try", 0}},
       {},
       {"2star10star", "Success_Mode_2_3"},
       {"M23_L_W"},
       "GamePlay"},
      {"no set, nothing",
       {{"modeset", 3}, {"level_number1", 2}, {"star", 2}},
       {{"level_number1", 2}},
       {"0star3"},
       {},
       {},
       "GamePlay"},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new store for each row keeps flags such as Lvl_try and timetrail from leaking into the
    // next one.
    engine::MemoryPrefsStore s;
    for (const auto& [k, v] : c.before) s.set_int(k, v);
    const Said said = win(s);
    // Only the listed keys are compared; a row says nothing about other keys that the win may have
    // written.
    for (const auto& [k, v] : c.after) EXPECT_EQ(s.get_int(k), v) << k;
    // Asks for the key itself, because a record stored as 0 would still be a written record.
    for (const std::string& k : c.absent) EXPECT_FALSE(s.has_key(k)) << k;
    // Whole lists are compared, so an extra, missing or reordered line fails the row.
    EXPECT_EQ(said.log, c.log);
    EXPECT_EQ(said.events, c.events);
    // Must come after the win, since the choice is read from the updated store: the row that
    // starts at index 8 holds 9 by now and expects MainMenu.
    EXPECT_STREQ(game::bicycle_progress::scene_after_win(s), c.next_scene);
  }
}

// The log and the event number the set differently: set 0 at level 4 logs Select_Mode_3_4 but
// sends M04_L_F, and a set 1 time trial logs mode 4 but sends M12_L_F. Both use the stored level
// index as it stands.
TEST(CycleProgress, RestartReportsTheRetryOfTheLevelBeingPlayed) {
  struct Case {
    Prefs prefs;
    const char* log;
    // Ordinary set 1 play is the row without an event; its retry is only logged.
    const char* event;  // nullptr: none
  } cases[] = {
      {{{"modeset", 0}, {"level_number1", 4}}, "Select_Mode_3_4", "M04_L_F"},
      {{{"modeset", 1}, {"timetrail", 1}, {"level_number", 2}}, "Select_Mode_4_2", "M12_L_F"},
      {{{"modeset", 1}, {"level_number", 2}}, "Select_Mode_1_2", nullptr},
      {{{"modeset", 2}, {"level_number2", 7}}, "Select_Mode_2_7", "M27_L_F"},
  };
  for (const Case& c : cases) {
    // The expected log line differs in every row, so it also serves as the row's label.
    SCOPED_TRACE(c.log);
    engine::MemoryPrefsStore s;
    for (const auto& [k, v] : c.prefs) s.set_int(k, v);
    Said said;
    game::bicycle_progress::report_retry(
        s, [&](const std::string& l) { said.log.push_back(l); }, [&](const std::string& e) { said.events.push_back(e); });
    EXPECT_EQ(said.log, std::vector<std::string>{c.log});
    // The null check has to come first, as a std::string cannot be built from a null pointer; null
    // becomes an empty list, which also proves that no event was sent.
    EXPECT_EQ(said.events, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
  }
}

}  // namespace
