// ShowInterstitial's choice between Set1 and Set2: the dearer tier wins, ties take turns.
#include <gtest/gtest.h>

#include <string>

#include "manager_fixture.h"

namespace {

using namespace admanager_test;

// Checks which of two interstitial sets ShowInterstitial picks, from the lines it writes and the
// advert the simulated SDK then shows. Tiers are steered by refusing units through load_at()
// before the requests go out: boot() asks for Set1, while Set2 needs its own load call. One test
// walks a table of unequal tiers, one repeats a tie, and one starts with nothing loaded.
constexpr const char* kSet1 = "interstitial";
constexpr const char* kSet2 = "interstitial_set2";

// Loads Set1 and Set2 at the given tiers (-1: not at all) and shows.
struct ChoiceCase {
  const char* name;
  // The tier each set ends up loaded at, from kHigh (0) to kLow (2), or -1 for a set with no fill.
  int set1, set2;
  Lines lines;  // what ShowInterstitial writes before the shown set's own lines
  const char* shown;
  int shown_tier;
};

// Loads nothing itself; it only refuses the tiers that must fail. Tier 1 refuses High alone, tier
// 0 refuses none, and -1 refuses all three. Tiers below the filling one need no refusal, since the
// set stops stepping down once it has loaded.
void load_at(ManagerWorld& m, const char* format, int tier) {
  for (int t = kHigh; t <= kLow; ++t)
    if (tier < 0 || t < tier) m.refuse(format, t);
}

TEST(InterstitialChoice, TheDearerTierWins) {
  // The numbers in the lines are the tier plus one, with 0 for a set that is not loaded: kMedium
  // against kHigh reads "Set2 1 is showing and  Set1 2 is loaded". The smaller number above 0
  // wins.
  const ChoiceCase cases[] = {
      {"Set2AtHighBeatsSet1AtMedium", kMedium, kHigh,
       {"Set2 1 is showing and  Set1 2 is loaded", "Interstitial Set2 Showing-------------------------"}, kSet2,
       kHigh},
      {"Set1AtHighBeatsSet2AtLow", kHigh, kLow,
       {"Set1 1 is showing and  Set2 3 is loaded", "Set2 L_Ecpm Loaded", "Set1 H_Ecpm Showing",
        "Interstitial Set1 Showing-------------------------"},
       kSet1, kHigh},
      {"Set1AtMediumBeatsSet2AtLow", kMedium, kLow,
       {"Set1 2 is showing and  Set2 3 is loaded", "Set2 L_Ecpm Loaded", "Set1 M_Ecpm Showing",
        "Interstitial Set1 Showing-------------------------"},
       kSet1, kMedium},
      {"OnlySet1", kLow, -1,
       {"Set1 3 is showing and  Set2 0 is Not Loaded", "Interstitial Set1 Showing-------------------------"}, kSet1,
       kLow},
      {"OnlySet2", -1, kMedium,
       {"Set2 2 is showing and  Set1 0 is Not Loaded", "Interstitial Set2 Showing-------------------------"}, kSet2,
       kMedium},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ManagerWorld m;
    load_at(m, kSet1, c.set1);
    load_at(m, kSet2, c.set2);
    m.boot();
    m.manager->LoadInterstitial_Set2();
    m.run(2);
    m.mark();
    m.manager->ShowInterstitial();
    Lines head = m.lines();
    // The shown set's own lines follow the choice, so they are cut off. The min keeps resize from
    // padding a short list with empty lines.
    head.resize(std::min(head.size(), c.lines.size()));
    EXPECT_EQ(head, c.lines);
    m.frames(2);
    EXPECT_EQ(m.shows(c.shown, c.shown_tier), 1u);
    // The show must be the SDK's latest record, so no request may follow it.
    EXPECT_EQ(m.sdk->records().back().what, platform::AdRecord::What::Show);
    EXPECT_EQ(m.sdk->records().back().unit_id, m.unit(c.shown, c.shown_tier));
  }
}

TEST(InterstitialChoice, TiesTakeTurnsSet1First) {
  ManagerWorld m;
  m.boot();
  m.leave_start_scene();
  m.manager->LoadInterstitial_Set2();
  // Both sets are now loaded at High, which makes the tie. Every round restores it by closing and
  // settling.
  m.settle();
  const std::string shown[] = {"Set1", "Set2", "Set1"};
  for (const std::string& set : shown) {
    SCOPED_TRACE(set);
    m.mark();
    m.manager->ShowInterstitial();
    // Guards the two index reads below.
    ASSERT_GE(m.lines().size(), 2u);
    EXPECT_EQ(m.lines()[0], "Set1 1 and  Set2 1 is Have Same Value--- " + set + " is older so showing");
    EXPECT_EQ(m.lines()[1], "Interstitial " + set + " Showing-------------------------");
    m.frames(2);
    m.close_ad();
    m.settle();  // the shown set is loaded again at High
  }
  EXPECT_EQ(m.shows(kSet1, kHigh), 2u);
  EXPECT_EQ(m.shows(kSet2, kHigh), 1u);
  // Set1 was shown last, which leaves the flag false.
  EXPECT_FALSE(AdmobAdsManager::firstInerstitial_Set_priority);
}

TEST(InterstitialChoice, NothingLoadedAsksForSet1NowAndSet2Later) {
  ManagerWorld m;
  // Set1 fails at each tier, so its start-up waterfall has run out before the show. Set2 has not
  // been asked for at all.
  for (int t = kHigh; t <= kLow; ++t) m.refuse(kSet1, t);
  m.boot();
  m.run(2);
  m.no_fill.clear();
  m.mark();
  m.manager->ShowInterstitial();
  EXPECT_EQ(m.lines(), (Lines{"Interstitial Not loaded-----------Not a Single One--------------",
                              "GG >> Admob:iad:LoadRequest_H_Ecpm"}));
  // One request from the start-up and one made at once by the show.
  EXPECT_EQ(m.requests(kSet1, kHigh), 2u);
  EXPECT_TRUE(m.manager->is_invoking("LoadInterstitial_Set2"));
  // Just past the eight seconds for which the Set2 request is held back.
  m.run(8.1);
  EXPECT_EQ(m.requests(kSet2, kHigh), 1u);
}

}  // namespace
