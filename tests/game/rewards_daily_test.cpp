// The daily reward ladder and its countdown, driven through the claim button as the
// player would, with the reward clock replaced by one the test moves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/game_types.h"
#include "game/menu/GameMenu.h"
#include "game/menu/Mydailyreward.h"
#include "game/menu/RealClock.h"
#include "game/menu/rewardtimecalculator.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Builds a moment from local wall time and its distance from UTC in minutes, negative to the west:
// -330 is written as -0530.
game::LocalMoment at(int y, int mo, int d, int h, int mi, int s, int offset_minutes = 0) {
  return {y, mo, d, h, mi, s, offset_minutes};
}

// Holds a world, a clock the test can move and the pieces of the most recently built panel. The
// members are initialised before the constructor body runs, so both world and clock exist when the
// clock is installed, and that happens before any panel is built.
struct DailyTest : ::testing::Test {
  DailyTest() {
    game::register_types();
    w->set_service<game::RealClock>(clock);
  }

  // The ladder panel as the menu builds it: both components on the panel, the claim
  // button firing both operations.
  void build() {
    // Can be called again and again in one test. Each call makes a new panel on the same store and
    // clock, which is how the tests imitate closing the program and starting it again. The caller
    // destroys the old panel first.
    panel = &w->create_object("DailyRewardPanel");
    panel->set_active(false);
    ladder = &panel->add_component<game::Mydailyreward>();
    countdown = &panel->add_component<game::rewardtimecalculator>();
    // Lines the seven separate fields up by index, so that the loop can wire day N through refs[N
    // - 1].
    engine::Ref<engine::GameObject>* refs[] = {&ladder->d1claimed, &ladder->d2claimed, &ladder->d3claimed,
                                               &ladder->d4claimed, &ladder->d5claimed, &ladder->d6claimed,
                                               &ladder->d7claimed};
    // On a second build the old entries would point at the marks of a panel already destroyed.
    marks.clear();
    for (int day = 1; day <= 7; ++day) {
      auto& mark = w->create_object("d" + std::to_string(day) + "claimed", panel);
      mark.set_active(false);
      *refs[day - 1] = mark;
      marks.push_back(&mark);
    }
    reward_text = &w->create_object("rewardText", panel).add_component<engine::Text>();
    ladder->rewardText = *reward_text;
    time_text = &w->create_object("timecalculator", panel).add_component<engine::Text>();
    countdown->timecalculator = *time_text;
    auto& claim_obj = w->create_object("claimbtn", panel);
    // The button starts hidden, so when claim_shown() is true one of the two components must have
    // shown it.
    claim_obj.set_active(false);
    claim = &claim_obj.add_component<engine::Button>();
    // One click runs both handlers: the first pays the day, the second starts the wait. They are
    // named by strings, so the compiler can't catch a misspelt or renamed operation here.
    claim->on_click.push_back({panel, "Mydailyreward", "Getreward", {}, false});
    claim->on_click.push_back({panel, "rewardtimecalculator", "ClaimTime", {}, false});
    ladder->claimbtn = claim_obj;
    countdown->claimbtn = claim_obj;
    // Shown only after every reference is wired. The frame that follows lets the components do
    // their first update, so the countdown text and the button are settled when build() returns.
    panel->set_active(true);
    w.frames(1);
  }
  bool claim_shown() const { return claim->game_object().active_self(); }
  std::vector<bool> marks_shown() const {
    std::vector<bool> out;
    for (auto* m : marks) out.push_back(m->active_self());
    return out;
  }

  TestWorld w;
  // Half an hour before the new year, so a wait begun at the default time crosses a day, a month
  // and a year boundary.
  std::shared_ptr<game::SettableClock> clock =
      std::make_shared<game::SettableClock>(at(2026, 12, 31, 23, 30, 0));
  engine::GameObject* panel = nullptr;
  game::Mydailyreward* ladder = nullptr;
  game::rewardtimecalculator* countdown = nullptr;
  std::vector<engine::GameObject*> marks;
  engine::Text* reward_text = nullptr;
  engine::Text* time_text = nullptr;
  engine::Button* claim = nullptr;
};

using Changes = std::map<std::string, engine::PrefValue>;

// Keys whose value differs between two snapshots of the store.
Changes changed(const Changes& before, const Changes& after) {
  Changes out;
  // Walks the later snapshot only: new keys and changed values are reported, while a key that has
  // vanished is not.
  for (const auto& [k, v] : after) {
    auto it = before.find(k);
    if (it == before.end() || it->second != v) out[k] = v;
  }
  return out;
}

// Compares the whole store before and after one click, so a claim that writes a key too many fails
// just as one that pays the wrong prize.
TEST_F(DailyTest, EachDayPaysItsPrizeAndWritesOnlyItsKeys) {
  const std::string claimed_at = "2026-12-31 23:30:00 +0000";
  // Thirty keys in all: carunlock1 and car1 to car29.
  Changes all_cars = {{"carunlock1", 1}};
  for (int car = 1; car <= 29; ++car) all_cars["car" + std::to_string(car)] = 1;
  struct Case {
    int day;
    const char* text;
    Changes prize;
  };
  const Case cases[] = {
      {1, " Day 1 Reward: 200 COINS", {{"cashin", 1200}}},
      {2, " Day 2 Reward: Deadly Mode Unlocked", {{"deadlyunlocked", 1}}},
      {3, " Day 3 Reward: Cyber Truck Unlocked", {{"MNum", 18}, {"car18", 1}}},
      {4, " Day 4 Reward: 3000 COINS", {{"cashin", 4000}}},
      {5, " Day 5 Reward: 5000 COINS", {{"cashin", 6000}}},
      {6, " Day 6 Reward: 10000 COINS", {{"cashin", 11000}}},
      {7, " Day 7 Reward: All Cars Unlocked", all_cars},
      {8, " Day 8 Reward: Every Thing Unlocked", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    // A fresh store for each day. The T and claimTime written by the previous claim would
    // otherwise leave a countdown running and the button hidden.
    w.prefs() = engine::MemoryPrefsStore();
    // Starting values that differ from the prizes make each write visible: 1000 coins become 1200
    // on day 1, and MNum goes from 5 to 18 on day 3.
    w.prefs().set_int("cashin", 1000);
    w.prefs().set_int("MNum", 5);
    // The key counts the days already claimed, so day 3 is set up by storing 2.
    w.prefs().set_int("reward", c.day - 1);
    // The menu's balance label, on a menu that is not running.
    auto& menu_obj = w->create_object("GameMenu");
    menu_obj.set_active(false);
    auto& menu = menu_obj.add_component<game::GameMenu>();
    auto& balance = w->create_object("Cashin").add_component<engine::Text>();
    menu.Cashin = balance;
    game::GameMenu::inst = menu;
    build();
    ASSERT_TRUE(claim_shown()) << "no countdown runs, so the day is claimable";
    // Taken after build(), so anything the panel writes while starting up is not counted as part
    // of the claim.
    const Changes before = w.prefs().all();
    ASSERT_TRUE(claim->click());

    Changes want = c.prize;
    // Day 8 is paid with 7 stored and leaves it at 7, so the key is not among the changes.
    if (c.day <= 7) want["reward"] = c.day;
    want["T"] = 1;
    want["claimTime"] = claimed_at;
    EXPECT_EQ(changed(before, w.prefs().all()), want);
    EXPECT_EQ(reward_text->text(), c.text);
    EXPECT_EQ(balance.text(), std::to_string(w.prefs().get_int("cashin"))) << "the menu shows the new balance";
    EXPECT_EQ(countdown->timenow, claimed_at);
    EXPECT_FALSE(claim_shown());
    // The first click hid the button, and a hidden button refuses the click.
    EXPECT_FALSE(claim->click()) << "one claim per countdown";
    // There are only seven marks, so day 8 shows the same seven as day 7.
    const int marked = c.day <= 7 ? c.day : 7;
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(marks[d - 1]->active_self(), d <= marked) << d;
    w->destroy(*panel);
    w->destroy(menu_obj);
    w->destroy(balance.game_object());
    w.frames(1);
  }
}

// Checks what the panel makes of stored values alone, without a click. With reward 3 and T 1,
// three marks are up, only d4 is set and the button stays hidden; with T 0 the button is shown as
// well.
TEST_F(DailyTest, MenuStartRebuildsTheLadderFromTheStore) {
  struct Case {
    int reward, countdown;
    bool claimable;
    int next_flag;  // 1-based, 0: none
  };
  const Case cases[] = {
      {0, 0, true, 1}, {3, 1, false, 4}, {7, 1, false, 8},
      // The countdown ran out before this start: the day is claimable again.
      {3, 0, true, 4}, {9, 0, false, 0}, {-1, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    w.prefs().set_int("reward", c.reward);
    w.prefs().set_int("T", c.countdown);
    // One minute before the clock's reading, so a countdown marked as running is far from over and
    // can't end during the frame inside build().
    w.prefs().set_string("claimTime", "2026-12-31 23:29:00 +0000");
    build();
    EXPECT_EQ(claim_shown(), c.claimable);
    const bool flags[] = {ladder->d1, ladder->d2, ladder->d3, ladder->d4,
                          ladder->d5, ladder->d6, ladder->d7, ladder->d8};
    for (int d = 1; d <= 8; ++d) EXPECT_EQ(flags[d - 1], d == c.next_flag) << d;
    // The second condition is for the stored 9, which would otherwise expect all seven marks. A
    // stored -1 already fails the first one for each day.
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(marks[d - 1]->active_self(), d <= c.reward && c.reward <= 7) << d;
    w->destroy(*panel);
    w.frames(1);
  }
}

TEST_F(DailyTest, CountdownMeasuresRealTimeSinceTheClaim) {
  struct Case {
    const char* what;
    game::LocalMoment claimed, now;
    const char* shown;  // "" once the countdown has ended
  };
  // The text is a day minus the time passed, with seconds counted from 60 down to 1: after 1:00:01
  // it reads 22 : 59 : 59. The wait ends once 23:58:00 has passed, so 23:57:59 still shows 0 : 2 :
  // 1. In the summer time row the wall clock moves 24 hours but only 23 pass, because the offset
  // grows by 60 minutes.
  const Case cases[] = {
      {"right after the claim", at(2026, 6, 1, 12, 0, 0), at(2026, 6, 1, 12, 0, 0), "23 : 59 : 60"},
      {"over midnight", at(2026, 6, 1, 23, 30, 0), at(2026, 6, 2, 0, 30, 1), "22 : 59 : 59"},
      {"over the new year", at(2026, 12, 31, 23, 59, 0), at(2027, 1, 1, 23, 56, 59), "0 : 2 : 1"},
      {"summer time starts", at(2026, 3, 28, 12, 0, 0, 60), at(2026, 3, 29, 12, 0, 0, 120), "0 : 59 : 60"},
      {"two minutes left", at(2026, 6, 1, 8, 0, 0), at(2026, 6, 2, 7, 57, 59), "0 : 2 : 1"},
      {"under two minutes left", at(2026, 6, 1, 8, 0, 0), at(2026, 6, 2, 7, 58, 0), ""},
      {"days later", at(2026, 6, 1, 8, 0, 0), at(2026, 6, 9, 3, 0, 0), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.prefs().set_int("reward", 1);
    w.prefs().set_int("T", 1);
    w.prefs().set_string("claimTime", game::format_moment(c.claimed));
    // The clock must be set before build(), which already runs the frame that reads it.
    clock->set(c.now);
    build();
    EXPECT_EQ(time_text->text(), c.shown);
    const bool ended = std::string(c.shown).empty();
    EXPECT_EQ(claim_shown(), ended);
    // Reaching the end is also stored, so a later start finds no countdown running.
    EXPECT_EQ(w.prefs().get_int("T"), ended ? 0 : 1);
    w->destroy(*panel);
    w.frames(1);
  }
}

TEST_F(DailyTest, EndOfTheCountdownReopensTheClaimForTheNextDay) {
  // The store is empty at this point, so day 1 can be claimed at once.
  build();
  ASSERT_TRUE(claim->click());
  w.frames(1);
  EXPECT_EQ(time_text->text(), "23 : 59 : 60");

  // The program is closed over midnight and started again: the wait carries on.
  w->destroy(*panel);
  w.frames(1);
  // Twelve hours on from 23:30 it is 11:30 the next day. The new panel has only the stored claim
  // time to work from.
  clock->advance(12 * 3600);
  build();
  EXPECT_FALSE(claim_shown());
  EXPECT_EQ(time_text->text(), "11 : 59 : 60");

  // Brings the time since the claim to 23:57:59, the last second of the wait. The single second
  // added next ends it.
  clock->advance(11 * 3600 + 57 * 60 + 59);
  w.frames(1);
  EXPECT_FALSE(claim_shown());
  clock->advance(1);
  w.frames(1);
  EXPECT_TRUE(claim_shown());
  EXPECT_EQ(time_text->text(), "");
  EXPECT_EQ(w.prefs().get_int("T"), 0);

  clock->advance(3600);
  w.frames(1);
  EXPECT_TRUE(claim_shown()) << "with the countdown stopped nothing hides the button";
  ASSERT_TRUE(claim->click());
  EXPECT_EQ(reward_text->text(), " Day 2 Reward: Deadly Mode Unlocked");
  EXPECT_EQ(w.prefs().get_int("reward"), 2);
  // The claim moment is the clock's reading at the second click: 23:30 plus 23:58:00 plus the
  // extra hour gives 00:28 two dates later.
  EXPECT_EQ(w.prefs().get_string("claimTime"), "2027-01-02 00:28:00 +0000");
}

// The clock goes back two days and three hours after a claim. The panel must then store the new
// reading as the claim time, or the player would wait that much longer than a day.
TEST_F(DailyTest, ClockSetBackBeforeTheClaimWaitsOneDayFromNow) {
  clock->set(at(2026, 6, 10, 12, 0, 0));
  build();
  ASSERT_TRUE(claim->click());
  clock->set(at(2026, 6, 8, 9, 0, 0));
  w.frames(1);
  EXPECT_FALSE(claim_shown());
  EXPECT_EQ(time_text->text(), "23 : 59 : 60");
  EXPECT_EQ(w.prefs().get_string("claimTime"), "2026-06-08 09:00:00 +0000");
  // 23:58:00 counted from the rewritten claim time, exactly the point where a normal wait ends.
  clock->advance(23 * 3600 + 58 * 60);
  w.frames(1);
  EXPECT_TRUE(claim_shown()) << "the wait is never longer than a day of the clock as it now reads";
}

// Parsing is strict: a missing offset, month 13, 29 February in a common year, hour 24, text after
// the offset or a sign in the year each make the whole string unreadable. The player then gets the
// claim back instead of being locked out.
TEST_F(DailyTest, UnreadableClaimTimeEndsTheCountdown) {
  const char* stored[] = {"",
                          "garbage",
                          "12/22/2026 9:15:02 PM",
                          "2026-12-31 23:30:00",
                          "2026-13-01 10:00:00 +0000",
                          "2026-02-29 10:00:00 +0000",
                          "2026-12-31 24:00:00 +0000",
                          "2026-12-31 23:30:00 +0000 trailing",
                          "-026-12-31 23:30:00 +0000"};
  for (const char* s : stored) {
    SCOPED_TRACE(s);
    w.prefs().set_int("reward", 2);
    // The countdown is marked as running each time, so a shown button means that the bad string
    // ended it.
    w.prefs().set_int("T", 1);
    w.prefs().set_string("claimTime", s);
    build();
    EXPECT_TRUE(claim_shown());
    EXPECT_EQ(time_text->text(), "");
    EXPECT_EQ(w.prefs().get_int("T"), 0);
    w->destroy(*panel);
    w.frames(1);
  }
}

// Covers the last second of a year, a leap day with a half-hour offset west of UTC and an offset
// of fourteen hours to the east.
TEST(RewardClockTest, StoredMomentsRoundTrip) {
  const game::LocalMoment moments[] = {at(2026, 12, 31, 23, 59, 59), at(2028, 2, 29, 0, 0, 0, -330),
                                       at(1999, 1, 1, 7, 5, 9, 840)};
  for (const auto& m : moments) {
    const std::string text = game::format_moment(m);
    SCOPED_TRACE(text);
    auto back = game::parse_moment(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->utc_seconds(), m.utc_seconds());
    EXPECT_EQ(game::format_moment(*back), text);
    // A day forward and back has to restore the text. For the first moment this carries into 2027
    // and back again, with the offset unchanged.
    EXPECT_EQ(game::format_moment(m.plus_seconds(86400).plus_seconds(-86400)), text);
  }
  // An hour after 23:00 on 28 February 2028 is the leap day. The carry follows local time, and the
  // offset of -330 is kept.
  EXPECT_EQ(game::format_moment(at(2028, 2, 28, 23, 0, 0, -330).plus_seconds(3600)),
            "2028-02-29 00:00:00 -0530");
}

}  // namespace
