// The app-open advert: its waterfall tier by tier, the stored switch, its 4-hour age on
// the SDK's clock, and what its dismissal writes in which scene.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/store/prefs_store.h"
#include "manager_fixture.h"

namespace {

using namespace admanager_test;
using E = game::AdmobGAEvents;
using game::AdLoadingStatus;

constexpr const char* kAppOpen = "app_open";

// One row per tier that finally has an advert, with the complete log and event list expected from
// the load request to the request that follows the dismissal.
struct TierCase {
  const char* name;
  int tier;
  Lines lines;
  Events events;
};

// GoogleTest finds this by argument type and prints the case name, where it would otherwise dump
// the struct's raw bytes.
void PrintTo(const TierCase& c, std::ostream* os) { *os << c.name; }

std::vector<TierCase> cases() {
  // A default AdError gives the text that the manager appends to its NoInventory lines when a load
  // is refused.
  const std::string err = platform::AdError{}.to_string();
  const std::string ao = "GG >> Admob:aoad:";
  const std::string failed = "Failed to load the ad. (reason: No fill.)";
  // Shown where the SDK delivers it, while the game's own frames stand still.
  const Lines on_screen = {"Displayed app open ad", "Recorded ad impression",
                           "Received paid event. (currency: USD, value: 6000"};
  // The High row has 12 lines and 6 events. Each refused tier above the shown one adds three lines
  // (failure, NoInventory, next request) and two events, so Medium has 15 and 8, and Low has 18
  // and 10. Whatever tier was shown, the last request goes back to High.
  return {
      {"High",
       kHigh,
       {ao + "LoadRequest_H_Ecpm", ao + "Loaded_H_Ecpm", ao + "ShowCall_H_Ecpm", ao + "WillDisplay_H_Ecpm",
        on_screen[0], ao + "Displayed_H_Ecpm", on_screen[1], on_screen[2], "Closed app open ad",
        ao + "Closed_H_Ecpm", "GG >> Showing Small Banner After App Open Ad", ao + "LoadRequest_H_Ecpm"},
       {E::LoadAppOpenHighAd, E::AppOpenAdLoadedHigh, E::ShowAppOpenAdHigh, E::AppOpenAdDisplayedHigh,
        E::AppOpenAdClosed_High_ECPM, E::LoadAppOpenHighAd}},
      {"Medium",
       kMedium,
       {ao + "LoadRequest_H_Ecpm", failed, ao + "NoInventory_H_Ecpm :: " + err, ao + "LoadRequest_M_Ecpm",
        ao + "Loaded_M_Ecpm", ao + "ShowCall_M_Ecpm", ao + "WillDisplay_M_Ecpm", on_screen[0],
        ao + "Displayed_M_Ecpm", on_screen[1], on_screen[2], "Closed app open ad", ao + "Closed_M_Ecpm",
        "GG >> Showing Small Banner After App Open Ad", ao + "LoadRequest_H_Ecpm"},
       {E::LoadAppOpenHighAd, E::AppOpenAdNoInventoryHigh, E::LoadAppOpenMediumAd, E::AppOpenAdLoadedMedium,
        E::ShowAppOpenAdMedium, E::AppOpenAdDisplayedMedium, E::AppOpenAdClosed_Medium_ECPM, E::LoadAppOpenHighAd}},
      {"Low",
       kLow,
       {ao + "LoadRequest_H_Ecpm", failed, ao + "NoInventory_H_Ecpm :: " + err, ao + "LoadRequest_M_Ecpm", failed,
        ao + "NoInventory_M_Ecpm :: " + err, ao + "LoadRequest_L_Ecpm", ao + "Loaded_L_Ecpm",
        ao + "ShowCall_L_Ecpm", ao + "WillDisplay_L_Ecpm", on_screen[0], ao + "Displayed_L_Ecpm", on_screen[1],
        on_screen[2], "Closed app open ad", ao + "Closed_L_Ecpm", "GG >> Showing Small Banner After App Open Ad",
        ao + "LoadRequest_H_Ecpm"},
       {E::LoadAppOpenHighAd, E::AppOpenAdNoInventoryHigh, E::LoadAppOpenMediumAd, E::AppOpenAdNoInventoryMedium,
        E::LoadAppOpenLowAd, E::AppOpenAdLoadedLow, E::ShowAppOpenAdLow, E::AppOpenAdDisplayedLow,
        E::AppOpenAdClosed_Low_ECPM, E::LoadAppOpenHighAd}},
  };
}

// Booted with app-open adverts allowed, in a scene of the menus (build index 1).
struct AppOpenWorld : ManagerWorld {
  AppOpenWorld() {
    // The switch is stored before boot() so that it is in place whenever the manager first reads
    // it.
    w.prefs().set_int("canShowAppOpen", 1);
    boot();
    leave_start_scene();
  }
  void load_and_settle() {
    manager->LoadAppOpenAd();
    settle();
  }
};

class AppOpenTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(AppOpenTiers, WritesEachStepOfTheWaterfall) {
  const TierCase& c = GetParam();
  AppOpenWorld m;
  // Every tier above the wanted one is refused: nothing for High, High alone for Medium, High and
  // Medium for Low.
  for (int t = kHigh; t < c.tier; ++t) m.refuse(kAppOpen, t);
  m.settle();
  // The mark comes after the boot traffic has settled, so lines() and events() hold only what this
  // load and show write.
  m.mark();
  m.manager->LoadAppOpenAd();
  // Two seconds leave room for the longest chain, in which three requests follow one another.
  m.run(2);
  m.manager->ShowAppOpenAd();
  m.frames(2);
  EXPECT_TRUE(m.manager->isShowingAppOpenAd);
  EXPECT_FALSE(m.manager->ForeGroundedAD) << "the app-open advert does not set it";
  m.close_ad();
  EXPECT_EQ(m.lines(), c.lines);
  EXPECT_EQ(m.events(), c.events);
  EXPECT_EQ(m.shows(kAppOpen, c.tier), 1u);
  EXPECT_FALSE(m.manager->isShowingAppOpenAd);
}

// The case name becomes the end of the test name, so it has to be unique and made of characters
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(EveryTier, AppOpenTiers, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppOpen, WithoutTheStoredSwitchNothingLoadsOrShows) {
  for (int stored : {0, -1}) {  // -1: the key is absent
    SCOPED_TRACE(stored);
    ManagerWorld m;
    // For -1 nothing is written, so the absent key is tested as it is and must act like a stored
    // 0.
    if (stored == 0) m.w.prefs().set_int("canShowAppOpen", 0);
    m.boot();
    m.leave_start_scene();
    m.settle();
    m.mark();
    m.manager->LoadAppOpenAd();
    m.manager->ShowAppOpenAd();
    // The single line comes from the load call; the show call returns without writing anything.
    EXPECT_EQ(m.lines(), Lines{"Returning from loading app open ad"});
    m.settle();
    EXPECT_EQ(m.requests(kAppOpen, kHigh), 0u);
  }
  // The instance switch holds it back too.
  AppOpenWorld m;
  // AppOpenWorld has stored the switch as on, so only the instance's own switch can stop this
  // load.
  m.manager->canShowAppOpen = false;
  m.load_and_settle();
  EXPECT_EQ(m.requests(kAppOpen, kHigh), 0u);
}

// The age is judged on the SDK's clock, which follows the engine's real clock. Quarter
// seconds keep every moment exact, so "4 hours" is exactly that.
TEST(AppOpen, AnAdvertIsFreshForLessThanFourHours) {
  AppOpenWorld m;
  m.manager->LoadAppOpenAd();
  // Four quarter-second frames give the load one second to finish.
  m.w.frames(4, 0.25);
  ASSERT_TRUE(m.manager->appopenHighECPMLoaded);
  // The load time is read only after the assertion above has shown that an advert arrived.
  const double loaded_at = *m.manager->AppOpenAdloadTime;
  auto age_to = [&](double seconds) {
    // The clock jumps to a quarter second short of the target and the next frame covers the rest.
    // Going from 3 h 59 min (14340 s) to 4 h (14400 s), it advances 59.75 s and the frame adds
    // 0.25 s.
    m.w.clock().advance(loaded_at + seconds - m.sdk->utc_now() - 0.25);
    m.w.frames(1, 0.25);
    ASSERT_EQ(m.sdk->utc_now() - loaded_at, seconds);
  };
  age_to(3 * 3600 + 59 * 60);
  EXPECT_TRUE(m.manager->IsAppOpenAdAvailable());
  m.manager->LoadAppOpenAd();
  EXPECT_TRUE(m.w.logged("Returning from loading app open ad"));
  // Still one request: a load call is turned away while the advert held is fresh.
  EXPECT_EQ(m.requests(kAppOpen, kHigh), 1u);
  age_to(4 * 3600);
  // An age of exactly 14400 s already counts as stale, so the limit itself is excluded.
  EXPECT_FALSE(m.manager->IsAppOpenAdAvailable());
  m.manager->LoadAppOpenAd();
  EXPECT_EQ(m.requests(kAppOpen, kHigh), 2u) << "a stale advert may be replaced";
}

TEST(AppOpen, TheDismissalAsksForTheSmallBannerOnlyOutsideTheScenesOfPlay) {
  for (int build_index : {1, 3}) {
    SCOPED_TRACE(build_index);
    AppOpenWorld m;
    if (build_index == 3) m.enter_play_scene(3);
    m.load_and_settle();
    m.manager->ShowAppOpenAd();
    m.frames(2);
    m.close_ad();
    EXPECT_TRUE(m.w.logged("GG >> Admob:aoad:Closed_H_Ecpm"));
    // Both scenes must log the closing, but the banner line may appear only for build index 1. In
    // scene 3 it would mean a banner request in the middle of play.
    EXPECT_EQ(m.w.logged("GG >> Showing Small Banner After App Open Ad"), build_index == 1);
  }
}

TEST(AppOpen, AShowWhileOneIsOnScreenIsIgnored) {
  AppOpenWorld m;
  m.load_and_settle();
  m.manager->ShowAppOpenAd();
  m.frames(2);
  ASSERT_TRUE(m.manager->isShowingAppOpenAd);
  m.mark();
  m.manager->ShowAppOpenAd();
  EXPECT_EQ(m.lines(), Lines{});
  m.close_ad();
  // The count is taken after the close, so it also shows that the second call was not kept back
  // and run later.
  EXPECT_EQ(m.shows(kAppOpen, kHigh), 1u);
}

// A refused presentation empties the tier but keeps its marker: a later show of that
// tier finds no advert and stops there.
TEST(AppOpen, AFailedPresentationAsksAgainAndALaterShowFindsNothingToShow) {
  AppOpenWorld m;
  m.load_and_settle();
  m.manager->ShowInterstitial();  // another advert holds the screen
  m.frames(2);
  m.manager->ShowAppOpenAd();
  m.frames(2);
  m.close_ad();
  EXPECT_TRUE(m.w.logged("GG >> Admob:aoad:FailedToShow_H_Ecpm"));
  EXPECT_EQ(m.manager->appOpenAdHigh, nullptr);
  // The marker stays true although the advert is gone, so it alone does not prove that there is
  // something to show. The tier pointer has to be checked as well.
  EXPECT_TRUE(m.manager->appopenHighECPMLoaded);
  // One request is the original load and the other was sent after the failed presentation.
  EXPECT_EQ(m.requests(kAppOpen, kHigh), 2u);
  m.mark();
  std::shared_ptr<platform::AppOpenAd> none;
  m.manager->appOpenAdHigh = none;
  m.manager->ShowAppOpenAd();
  // The marker still leads the show to High, which writes its call line and then stops at the
  // empty pointer. It neither writes WillDisplay nor moves on to Medium.
  EXPECT_EQ(m.lines(), Lines{"GG >> Admob:aoad:ShowCall_H_Ecpm"});
}

}  // namespace
