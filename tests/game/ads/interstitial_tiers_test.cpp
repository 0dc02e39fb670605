// Every line and ad event of one interstitial's life, set by set and tier by tier: the
// request, the steps down on no fill, the show, the opening and the close.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "manager_fixture.h"

namespace {

using namespace admanager_test;
using E = game::AdmobGAEvents;

// Takes one interstitial from request to close for each table row and compares every line and
// event on the way. A row names the set, the first tier that fills and the expected lists;
// format_of(), load() and show() turn the set into a unit name and manager calls. The test refuses
// the tiers above, boots offline, and marks the log once online, so the lists begin with the row's
// own load. Closing the advert is part of the run, which is why the Set1 and Set2 rows end with a
// fresh request near or at the end.
enum class Set { Set1, Set2, Static };

// One row of the table. Both lists must be complete and in order, since they are compared whole
// with what the manager produced after mark().
struct TierCase {
  const char* name;
  Set set;
  int tier;  // the first tier that fills
  Lines lines;
  Events events;
};

// GoogleTest finds this overload by argument type and uses it when it prints a parameter, so a
// failure names the row instead of dumping the struct's bytes.
void PrintTo(const TierCase& c, std::ostream* os) { *os << c.name; }

// The error text expected after " :: " in the no-inventory lines of Set1 and the static set. It is
// built from a default AdError, so the rows follow any change in its wording.
std::string no_fill_text() { return platform::AdError{}.to_string(); }

// Maps a set to the name used in its unit ids. Static leaves the switch and takes the last return,
// which also gives the function a value on every path.
const char* format_of(Set s) {
  switch (s) {
    case Set::Set1: return "interstitial";
    case Set::Set2: return "interstitial_set2";
    case Set::Static: break;
  }
  return "static_interstitial";
}

// Starts the set's waterfall at High through its own public call; the steps down follow from the
// SDK's answers.
void load(AdmobAdsManager& m, Set s) {
  if (s == Set::Set1) m.LoadInterstitial();
  if (s == Set::Set2) m.LoadInterstitial_Set2();
  if (s == Set::Static) m.LoadStaticInterstitial();
}

// Shows exactly the set asked for. ShowInterstitial is avoided because it chooses between Set1 and
// Set2 itself, which would add its own lines to the log.
void show(AdmobAdsManager& m, Set s) {
  if (s == Set::Set1) m.ShowInterstitial_Set1();
  if (s == Set::Set2) m.ShowInterstitial_Set2();
  if (s == Set::Static) m.ShowStaticInterstitial();
}

// Each refused tier adds two lines, its no-inventory line and the next request. Set1High has 7
// lines, Set1Medium 9 and Set1Low 11. Set1's events grow the same way, from 5 to 7 to 9. The
// static set reports one event per line, 6, 8 and 10, and has no request after the close. The
// fresh request of Set1 and Set2 is again for High, whichever tier was shown.
std::vector<TierCase> cases() {
  const std::string err = no_fill_text();
  return {
      {"Set1High", Set::Set1, kHigh,
       {"GG >> Admob:iad:LoadRequest_H_Ecpm", "GG >> Admob:iad:Loaded_H_Ecpm", "GG >> Admob:iad:ShowCall_H_Ecpm",
        "GG >> Admob:iad:WillDisplay", "GG >> Admob:iad:Displayed_H_Ecpm", "GG >> Admob:iad:Closed_H_Ecpm",
        "GG >> Admob:iad:LoadRequest_H_Ecpm"},
       {E::LoadInterstitialHighAd, E::InterstitialAdLoadedHigh, E::InterstitialAdDisplayedHigh,
        E::InterstitialAdClosed_High_ECPM, E::LoadInterstitialHighAd}},
      {"Set1Medium", Set::Set1, kMedium,
       {"GG >> Admob:iad:LoadRequest_H_Ecpm", "GG >> Admob:iad:NoInventory_H_Ecpm :: " + err,
        "GG >> Admob:iad:LoadRequest_M_Ecpm", "GG >> Admob:iad:Loaded_M_Ecpm", "GG >> Admob:iad:ShowCall_M_Ecmp",
        "GG >> Admob:iad:WillDisplay_M_Ecpm", "GG >> Admob:iad:Displayed_M_Ecpm", "GG >> Admob:iad:Closed_M_Ecpm",
        "GG >> Admob:iad:LoadRequest_H_Ecpm"},
       {E::LoadInterstitialHighAd, E::InterstitialAdNoInventoryHigh, E::LoadInterstitialMediumAd,
        E::InterstitialAdLoadedMedium, E::InterstitialAdDisplayedMedium, E::InterstitialAdClosed_Medium_ECPM,
        E::LoadInterstitialHighAd}},
      {"Set1Low", Set::Set1, kLow,
       {"GG >> Admob:iad:LoadRequest_H_Ecpm", "GG >> Admob:iad:NoInventory_H_Ecpm :: " + err,
        "GG >> Admob:iad:LoadRequest_M_Ecpm", "GG >> Admob:iad:NoInventory_M_Ecpm :: " + err,
        "GG >> Admob:iad:LoadRequest_L_Ecpm", "GG >> Admob:iad:Loaded_L_Ecpm", "GG >> Admob:iad:ShowCall_L_Ecmp",
        "GG >> Admob:iad:WillDisplay", "GG >> Admob:iad:Displayed_L_Ecpm", "GG >> Admob:iad:Closed_L_Ecpm",
        "GG >> Admob:iad:LoadRequest_H_Ecpm"},
       {E::LoadInterstitialHighAd, E::InterstitialAdNoInventoryHigh, E::LoadInterstitialMediumAd,
        E::InterstitialAdNoInventoryMedium, E::LoadInterstitialLowAd, E::InterstitialAdLoadedLow,
        E::InterstitialAdDisplayedLow, E::InterstitialAdClosed_Low_ECPM, E::LoadInterstitialHighAd}},
      // Set2 reports no events, writes its no-inventory lines without the error, and its
      // High close asks again before the closed line.
      {"Set2High", Set::Set2, kHigh,
       {"Admob:iad_Set2:LoadRequest_H_Ecpm", "Admob:iad_Set2:Loaded_H_Ecpm", "Admob:iad_Set2:ShowCall_H_Ecpm",
        "Admob:iad_Set2:WillDisplay", "Admob:iad_Set2:Displayed_H_Ecpm", "Admob:iad_Set2:LoadRequest_H_Ecpm",
        "Admob:iad_Set2:Closed_H_Ecpm"},
       {}},
      {"Set2Medium", Set::Set2, kMedium,
       {"Admob:iad_Set2:LoadRequest_H_Ecpm", "Admob:iad_Set2:NoInventory_H_Ecpm :: ",
        "Admob:iad_Set2:LoadRequest_M_Ecpm", "Admob:iad_Set2:Loaded_M_Ecpm", "Admob:iad_Set2:ShowCall_M_Ecmp",
        "Admob_Set2:iad:WillDisplay_M_Ecpm", "Admob:iad_Set2 :Displayed_M_Ecpm", "Admob:iad_Set2 :Closed_M_Ecpm",
        "Admob:iad_Set2:LoadRequest_H_Ecpm"},
       {}},
      {"Set2Low", Set::Set2, kLow,
       {"Admob:iad_Set2:LoadRequest_H_Ecpm", "Admob:iad_Set2:NoInventory_H_Ecpm :: ",
        "Admob:iad_Set2:LoadRequest_M_Ecpm", "Admob:iad_Set2 :NoInventory_M_Ecpm :: ",
        "Admob:iad_Set2:LoadRequest_L_Ecpm", "Admob:iad_Set2:Loaded_L_Ecpm", "Admob:iad_Set2:ShowCall_L_Ecmp",
        "Admob:iad_Set2:WillDisplay", "Admob:iad_Set2:Displayed_L_Ecpm", "Admob:iad_Set2:Closed_L_Ecpm",
        "Admob:iad_Set2:LoadRequest_H_Ecpm"},
       {}},
      // The static set reports its show steps too, and waits for a load call after a close.
      {"StaticHigh", Set::Static, kHigh,
       {"GG >> Admob:iadStatic:LoadRequest_H_Ecpm", "GG >> Admob:iadStatic:Loaded_H_Ecpm",
        "GG >> Admob:iadStatic:ShowCall_H_Ecpm", "GG >> Admob:iadStatic:WillDisplay",
        "GG >> Admob:iadStatic:Displayed_H_Ecpm", "GG >> Admob:iadStatic:Closed_H_Ecpm"},
       {E::LoadStaticInterstitialHighAd, E::StaticInterstitialAdLoadedHigh, E::ShowStaticInterstitialAdHigh,
        E::StaticInterstitialAdWillDisplayHigh, E::StaticInterstitialAdDisplayedHigh,
        E::StaticInterstitialAdClosed_High_ECPM}},
      {"StaticMedium", Set::Static, kMedium,
       {"GG >> Admob:iadStatic:LoadRequest_H_Ecpm", "GG >> Admob:iadStatic:NoInventory_H_Ecpm :: " + err,
        "GG >> Admob:iadStatic:LoadRequest_M_Ecpm", "GG >> Admob:iadStatic:Loaded_M_Ecpm",
        "GG >> Admob:iadStatic:ShowCall_M_Ecmp", "GG >> Admob:iadStatic:WillDisplay_M_Ecpm",
        "GG >> Admob:iadStatic:Displayed_M_Ecpm", "GG >> Admob:iadStatic:Closed_M_Ecpm"},
       {E::LoadStaticInterstitialHighAd, E::StaticInterstitialAdNoInventoryHigh, E::LoadStaticInterstitialMediumAd,
        E::StaticInterstitialAdLoadedMedium, E::ShowStaticInterstitialAdMedium,
        E::StaticInterstitialAdWillDisplayMedium, E::StaticInterstitialAdDisplayedMedium,
        E::StaticInterstitialAdClosed_Medium_ECPM}},
      {"StaticLow", Set::Static, kLow,
       {"GG >> Admob:iadStatic:LoadRequest_H_Ecpm", "GG >> Admob:iadStatic:NoInventory_H_Ecpm :: " + err,
        "GG >> Admob:iadStatic:LoadRequest_M_Ecpm", "GG >> Admob:iadStatic:NoInventory_M_Ecpm :: " + err,
        "GG >> Admob:iadStatic:LoadRequest_L_Ecpm", "GG >> Admob:iadStatic:Loaded_L_Ecpm",
        "GG >> Admob:iadStatic:ShowCall_L_Ecmp", "GG >> Admob:iadStatic:WillDisplay",
        "GG >> Admob:iadStatic:Displayed_L_Ecpm", "GG >> Admob:iadStatic:Closed_L_Ecpm"},
       {E::LoadStaticInterstitialHighAd, E::StaticInterstitialAdNoInventoryHigh, E::LoadStaticInterstitialMediumAd,
        E::StaticInterstitialAdNoInventoryMedium, E::LoadStaticInterstitialLowAd, E::StaticInterstitialAdLoadedLow,
        E::ShowStaticInterstitialAdLow, E::StaticInterstitialAdWillDisplayLow, E::StaticInterstitialAdDisplayedLow,
        E::StaticInterstitialAdClosed_Low_ECPM}},
  };
}

// Stays empty, because the test builds its ManagerWorld itself and can set refusals before booting
// it.
class InterstitialTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(InterstitialTiers, WritesEachStepOfTheWaterfall) {
  const TierCase& c = GetParam();
  ManagerWorld m;
  // For kLow this refuses tiers 0 and 1, for kHigh none. It has to come before the load call, as
  // the fill rule is asked per unit id.
  for (int t = kHigh; t < c.tier; ++t) m.refuse(format_of(c.set), t);
  // Booted offline, so the start-up request of Set1 stays out of the way.
  m.offline();
  m.boot();
  m.leave_start_scene();
  m.online();
  // Everything logged or reported up to here belongs to the set-up and is left out of the
  // comparison.
  m.mark();

  load(*m.manager, c.set);
  // Room for three answers of 0.5 s each, so a Low row is loaded before the show.
  m.run(2);
  show(*m.manager, c.set);
  // The SDK needs frames to open the advert. With the fixture's show time of 0 it then stays up
  // until close_ad().
  m.frames(2);
  // The flag must be set while the advert is up; the check after the close expects it to be
  // cleared again.
  EXPECT_TRUE(m.manager->ForeGroundedAD);
  // Closes the advert and runs two more frames, in which the closed line and any fresh request
  // appear. The answer to that request is not back yet, so no row lists a second load.
  m.close_ad();

  EXPECT_EQ(m.lines(), c.lines);
  EXPECT_EQ(m.events(), c.events);
  // Counts shows of the exact unit, so an advert from another tier or set would give 0 here.
  EXPECT_EQ(m.shows(format_of(c.set), c.tier), 1u);
  EXPECT_FALSE(m.manager->ForeGroundedAD) << "the resume after our own advert consumes it";
}

// The row names end up in the test names, so they must differ from each other. A single row can
// then be run with a filter such as one ending in Set2Low.
INSTANTIATE_TEST_SUITE_P(EverySetAndTier, InterstitialTiers, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
