// The waterfall's rules beyond the happy path: guards, fallbacks that fire once, stale
// answers, the offline device, and the static set after a close.
#include <gtest/gtest.h>

#include <string>

#include "game/ads/KVT_AdIDs.h"
#include "manager_fixture.h"

namespace {

using namespace admanager_test;
using game::AdLoadingStatus;
using game::KVT_AdIDs;

constexpr const char* kSet1 = "interstitial";
constexpr const char* kSet2 = "interstitial_set2";
constexpr const char* kStatic = "static_interstitial";

bool set1_at(bool h, bool m, bool l) {
  return AdmobAdsManager::Interstitial_High == h && AdmobAdsManager::Interstitial_Medium == m &&
         AdmobAdsManager::Interstitial_Low == l;
}

TEST(InterstitialWaterfall, NothingHappensBeforeTheSdkIsReady) {
  ManagerWorld m;
  m.mark();
  m.manager->LoadInterstitial();
  m.manager->LoadStaticInterstitial();
  m.manager->ShowInterstitial();
  m.manager->ShowStaticInterstitial();
  EXPECT_EQ(m.lines(), Lines{});
  EXPECT_TRUE(m.sdk->records().empty());
  EXPECT_FALSE(m.manager->is_invoking("LoadInterstitial_Set2"));
}

TEST(InterstitialWaterfall, ASecondRequestWhileLoadingIsIgnored) {
  ManagerWorld m;
  m.boot();  // the start-up request of Set1 is out
  ASSERT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::Loading);
  m.manager->LoadInterstitial();
  m.manager->LoadInterstitial();
  EXPECT_EQ(m.requests(kSet1, kHigh), 1u);
  m.settle();
  EXPECT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::Loaded);
  // Loaded counts as ready: no new request either.
  m.manager->LoadInterstitial();
  EXPECT_EQ(m.requests(kSet1, kHigh), 1u);
}

TEST(InterstitialWaterfall, SwitchesKeepTheirSetsFromLoading) {
  struct Case {
    bool* off;
    std::size_t set1, set2, stat;
  } cases[] = {
      {&KVT_AdIDs::IfUseInetstitial, 0, 0, 0},
      {&KVT_AdIDs::IfUseInterinsidegameplay, 0, 0, 1},
      {&KVT_AdIDs::IfUseInterbeforegameplay, 1, 1, 0},
  };
  for (const Case& c : cases) {
    ManagerWorld m;
    *c.off = false;
    m.boot();
    m.manager->LoadInterstitial_Set2();
    m.manager->LoadStaticInterstitial();
    EXPECT_EQ(m.requests(kSet1, kHigh), c.set1);
    EXPECT_EQ(m.requests(kSet2, kHigh), c.set2);
    EXPECT_EQ(m.requests(kStatic, kHigh), c.stat);
  }
}

TEST(InterstitialWaterfall, NoFillAnywhereEndsAfterOneLowRequestWithTheFlagsAtHigh) {
  ManagerWorld m;
  for (int t : {kHigh, kMedium, kLow}) m.refuse(kSet1, t);
  m.boot();
  m.run(10);
  EXPECT_EQ(m.requests(kSet1, kHigh), 1u);
  EXPECT_EQ(m.requests(kSet1, kMedium), 1u);
  EXPECT_EQ(m.requests(kSet1, kLow), 1u);
  EXPECT_TRUE(set1_at(true, false, false));
  EXPECT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::NoInventory);

  // The next call starts from High again. The medium fallback is now armed twice (it is
  // only disarmed by an answer at High), yet its firing still makes a single request.
  m.manager->LoadInterstitial();
  m.run(10);
  EXPECT_EQ(m.requests(kSet1, kHigh), 2u);
  EXPECT_EQ(m.requests(kSet1, kMedium), 2u);
  EXPECT_EQ(m.requests(kSet1, kLow), 2u);
  EXPECT_EQ(AdmobAdsManager::mediumECPM.subscriptions(), 2u);
}

TEST(InterstitialWaterfall, AnswerForATierWhoseFlagIsNotSetChangesNothing) {
  ManagerWorld m;
  m.boot();
  m.settle();  // Set1 loaded at High
  m.mark();
  m.manager->interstitial2->on_ad_loaded.raise();
  m.manager->interstitial3->on_ad_failed_to_load.raise(platform::AdError{});
  m.frames(2);
  EXPECT_EQ(m.lines(), Lines{});
  EXPECT_EQ(m.events(), Events{});
  EXPECT_TRUE(set1_at(true, false, false));
  EXPECT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::Loaded);
}

// ShowInterstitial with nothing loaded moves both sets back to High. A set whose
// Medium request is still out keeps its tier, so that request's answer still counts:
// otherwise the set would wait in Loading for an answer it then ignores, for good.
TEST(InterstitialWaterfall, ShowingWhileAStepDownIsOutKeepsThatRequestAlive) {
  ManagerWorld m;
  m.refuse(kSet1, kHigh);
  m.boot();
  m.run(0.75);  // High failed, the Medium request is out
  ASSERT_EQ(m.requests(kSet1, kMedium), 1u);
  ASSERT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::Loading);
  m.manager->ShowInterstitial();
  EXPECT_TRUE(set1_at(false, true, false));
  EXPECT_TRUE(AdmobAdsManager::Interstitial_High_Set2);
  m.settle();
  EXPECT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::Loaded);
  EXPECT_TRUE(m.manager->IsInterstitialAdReady());
  EXPECT_EQ(AdmobAdsManager::LoadedInterstitialvalue, 2);
}

TEST(InterstitialWaterfall, OfflineShowRequestsNeitherSetNowNorEightSecondsLater) {
  ManagerWorld m;
  m.offline();
  m.boot();
  m.mark();
  m.manager->ShowInterstitial();
  EXPECT_EQ(m.lines(), Lines{"Interstitial Not loaded-----------Not a Single One--------------"});
  m.run(8.5);
  EXPECT_TRUE(m.sdk->records().empty());
  EXPECT_TRUE(set1_at(true, false, false));
  EXPECT_TRUE(AdmobAdsManager::Interstitial_High_Set2);
  EXPECT_FALSE(AdmobAdsManager::Interstitial_Medium_Set2 || AdmobAdsManager::Interstitial_Low_Set2);
}

TEST(InterstitialWaterfall, Set2IsAskedForEightSecondsOfGameTimeAfterAnEmptyShow) {
  ManagerWorld m;
  m.offline();
  m.boot();
  m.manager->ShowInterstitial();
  m.online();
  m.w->time().set_time_scale(0);  // a paused game: the wait stands still
  m.run(20);
  EXPECT_EQ(m.requests(kSet2, kHigh), 0u);
  m.w->time().set_time_scale(1);
  m.run(7.8);
  EXPECT_EQ(m.requests(kSet2, kHigh), 0u);
  m.run(0.4);
  EXPECT_EQ(m.requests(kSet2, kHigh), 1u);
}

TEST(InterstitialWaterfall, OfflineShowOfALoadedAdvertGoesAhead) {
  struct Case {
    void (AdmobAdsManager::*load)();
    void (AdmobAdsManager::*show)();
    const char* format;
    Lines lines;
  } cases[] = {
      {&AdmobAdsManager::LoadInterstitial, &AdmobAdsManager::ShowInterstitial_Set1, kSet1,
       {"GG >> Admob:iad:ShowCall:Offline", "GG >> Admob:iad:WillDisplay"}},
      {&AdmobAdsManager::LoadInterstitial_Set2, &AdmobAdsManager::ShowInterstitial_Set2, kSet2,
       {"Admob:iad_Set2:ShowCall:Offline", "Admob:iad_Set2:WillDisplay"}},
      {&AdmobAdsManager::LoadStaticInterstitial, &AdmobAdsManager::ShowStaticInterstitial, kStatic,
       {"GG >> Admob:iadStatic:ShowCall:Offline", "GG >> Admob_iadStatic_ShowCall_Offline",
        "GG >> Admob:iadStatic:WillDisplay"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    ManagerWorld m;
    m.boot();
    (m.manager->*c.load)();
    m.settle();
    m.offline();
    m.mark();
    (m.manager->*c.show)();
    EXPECT_EQ(m.lines(), c.lines);
    m.frames(2);
    EXPECT_EQ(m.shows(c.format, kHigh), 1u);
  }
}

TEST(InterstitialWaterfall, AClosedStaticAdvertWaitsForTheNextLoadCall) {
  ManagerWorld m;
  m.boot();
  m.leave_start_scene();
  m.manager->LoadStaticInterstitial();
  m.settle();
  m.manager->ShowStaticInterstitial();
  m.frames(2);
  m.close_ad();
  m.run(5);
  EXPECT_EQ(AdmobAdsManager::iAdStatusStatic, AdLoadingStatus::NotLoaded);
  EXPECT_FALSE(m.manager->IsStaticInterstitialAdReady());
  EXPECT_EQ(m.requests(kStatic, kHigh), 1u);
  m.manager->LoadStaticInterstitial();
  EXPECT_EQ(m.requests(kStatic, kHigh), 2u);
}

}  // namespace
