// From the manager's creation to its first requests, and what it does on resume.
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/registry.h"
#include "manager_fixture.h"

namespace {

using namespace admanager_test;
using platform::AdapterState;
using platform::InitializationStatus;

// The tests build a ManagerWorld with the options a case needs, drive the manager through boot()
// or direct calls, and compare log lines, ad events, SDK records and manager fields with what is
// expected. The adapter list handed to the simulated SDK decides whether partner consent is sent
// and whether requests start. Where whole lists of lines or events are compared after mark(), the
// calls under test come after it, so earlier output does not count.
constexpr const char* kPartner = "com.ads.mediation.applovin.ApplovinMediationAdapter";
constexpr const char* kOwn = "com.ads.sdk.MobileAds";

// Gives the index of the first match, or -1 when the line is absent. Callers must rule out -1
// before comparing two positions, since -1 would pass as earlier than everything.
std::ptrdiff_t position(const Lines& lines, const std::string& line) {
  auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() ? -1 : it - lines.begin();
}

TEST(ManagerStartup, CreationRegistersAndSurvivesSceneLoads) {
  ManagerWorld m;
  ASSERT_NE(m.manager, nullptr);
  EXPECT_EQ(&m.manager->game_object(), m.w->find("AdsManager"));
  // The static Instance, the named object and OtherRoot are all checked after the scene change;
  // comparing Instance with m.manager also shows that no second manager took its place.
  m.leave_start_scene();
  EXPECT_EQ(AdmobAdsManager::Instance.get(), m.manager);
  EXPECT_NE(m.w->find("AdsManager"), nullptr);
  EXPECT_NE(m.w->find("OtherRoot"), nullptr);
}

TEST(ManagerStartup, MemoryDecidesOnlyTheLineBothLoad) {
  // The switch lies between 1200 and 1201 MB, not at the 1024 named in the text: 1200 still gets
  // the "less than or equal" line and 1201 the "greater" one.
  struct Case {
    int mb;
    const char* line;
  } cases[] = {
      {1200, "GG >> System Memory is less than or equal to 1024, Not Showing Ads"},
      {1201, "GG >> System Memory is greater than 1024, Showing Ads"},
      {1024, "GG >> System Memory is less than or equal to 1024, Not Showing Ads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mb);
    ManagerWorld m({.memory_mb = c.mb});
    // The line is already there before boot(), so it is written while the world is being created.
    EXPECT_EQ(m.w.log_count(c.line), 1u);
    m.boot();
    // One High request in each case: even the "Not Showing Ads" line does not stop the adverts.
    EXPECT_EQ(m.requests("interstitial", kHigh), 1u);
  }
}

TEST(ManagerStartup, TheTestSwitchChoosesTheIdsOfEveryRequest) {
  for (bool test_ids : {false, true}) {
    SCOPED_TRACE(test_ids);
    ManagerWorld m({.ads_test = test_ids});
    // The choice is made before boot(), so the first request already uses the right set.
    EXPECT_EQ(m.manager->ADMOB_ID, test_ids ? m.manager->TestAdmob_ID : m.manager->AndroidAdmob_ID);
    m.boot();
    const std::string unit = test_ids ? "test/interstitial/0" : "prod/interstitial/0";
    // Without this check the loop below would pass on an empty record list.
    ASSERT_FALSE(m.sdk->records().empty());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with".
    for (const auto& r : m.sdk->records()) EXPECT_EQ(r.unit_id.rfind(test_ids ? "test/" : "prod/", 0), 0u);
    EXPECT_EQ(m.sdk->count(platform::AdRecord::What::Request, unit), 1u);
  }
}

TEST(ManagerStartup, InitialisationWalksTheAdaptersInTheSdksOrder) {
  ManagerWorld m;
  m.mark();
  m.boot();
  EXPECT_EQ(m.lines(), (Lines{"GG >> Admob:Initialized", std::string("GG >> Adapter: ") + kPartner + " is initialized.",
                              std::string("GG >> Adapter: ") + kOwn + " is initialized.", "GG >> Admob consent is send",
                              "GG >> Admob:iad:LoadRequest_H_Ecpm", "GG >> Admob:smallBanner:LoadRequest_H_Ecpm",
                              "GG >> Admob:mediumBanner:LoadRequest_H_Ecpm", "GG >> Admob:rad:LoadRequest_H_Ecpm"}));
  // Eight lines but five events: the small banner's request, the adapter entries and the consent
  // have lines only, while Initializing is reported without a line in this list.
  EXPECT_EQ(m.events(), (Events{AdmobGAEvents::Initializing, AdmobGAEvents::Initialized,
                                AdmobGAEvents::LoadInterstitialHighAd, AdmobGAEvents::LoadMediumBanner_H_Ecpm,
                                AdmobGAEvents::LoadRewardedAd_H_Ecpm}));
  EXPECT_TRUE(m.manager->isAdmobInitialized);
  // Set1, static and Set2 interstitials, the video interstitial, three each, and the
  // three rewarded videos; a High view of the small and the medium banner.
  EXPECT_EQ(m.sdk->live_objects(), 17u);
  // Medium and Low objects carry their own unit ids right after boot, though only High has been
  // requested so far.
  EXPECT_EQ(m.manager->interstitial3->unit_id(), m.unit("interstitial", kLow));
  EXPECT_EQ(m.manager->interstitialStatic2->unit_id(), m.unit("static_interstitial", kMedium));
  EXPECT_EQ(m.manager->interstitial_Set2->unit_id(), m.unit("interstitial_set2", kHigh));
  EXPECT_EQ(m.manager->rewardBasedVideoLowEcpm->unit_id(), m.unit("rewarded", kLow));
}

TEST(ManagerStartup, PartnerConsentComesWhereThePartnerIsListed) {
  const platform::AdapterStatus ready{AdapterState::Ready, "ready"};
  for (bool partner_first : {true, false}) {
    SCOPED_TRACE(partner_first);
    InitializationStatus status;
    status.adapters = {{kOwn, ready}, {kPartner, ready}};
    // The list starts with kOwn first; the swap puts the partner ahead of it.
    if (partner_first) std::swap(status.adapters[0], status.adapters[1]);
    ManagerWorld m({.adapters = status});
    m.mark();
    m.boot();
    // One consent in either order; only its place relative to the requests may change.
    EXPECT_EQ(m.sdk->consents(), (std::vector<std::pair<std::string, bool>>{{"Applovin", true}}));
    Lines lines = m.lines();
    auto partner = position(lines, std::string("GG >> Adapter: ") + kPartner + " is initialized.");
    auto request = position(lines, "GG >> Admob:iad:LoadRequest_H_Ecpm");
    ASSERT_GE(partner, 0);
    ASSERT_GE(request, 0);
    // Requests begin when the kOwn entry is reached, so a partner listed after it is reported only
    // after the first interstitial request.
    EXPECT_EQ(partner < request, partner_first);
  }
}

// Serving and consent are decided separately, each by its own adapter entry. "ApplovinMobileAds"
// equals neither full name yet yields both, so part of a name is enough to match.
TEST(ManagerStartup, AdaptersThatAreNotReadyAreOnlyReported) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, platform::AdapterStatus>> adapters;
    bool serving;
    std::size_t consents;
  } cases[] = {
      {"PartnerNotReady", {{kPartner, {AdapterState::NotReady, "Timeout"}}, {kOwn, {AdapterState::Ready, "ok"}}},
       true, 0},
      {"OwnEntryNotReady", {{kPartner, {AdapterState::Ready, "ok"}}, {kOwn, {AdapterState::NotReady, "Timeout"}}},
       false, 1},
      {"OtherNetworkOnly", {{"com.other.Network", {AdapterState::Ready, "ok"}}}, false, 0},
      {"OneEntryWithBoth", {{"ApplovinMobileAds", {AdapterState::Ready, "ok"}}}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitializationStatus status;
    status.adapters = c.adapters;
    ManagerWorld m({.adapters = status});
    m.boot();
    // Extra time, so that zero requests in the idle cases does not just mean the check came too
    // early.
    m.run(2);
    EXPECT_EQ(m.manager->isAdmobInitialized, c.serving);
    EXPECT_EQ(m.requests("interstitial", kHigh), c.serving ? 1u : 0u);
    EXPECT_EQ(m.sdk->live_objects(), c.serving ? 17u : 0u);
    EXPECT_EQ(m.sdk->consents().size(), c.consents);
    for (const auto& [name, s] : c.adapters) {
      if (s.state != AdapterState::NotReady) continue;
      EXPECT_TRUE(m.w.logged("GG >> Adapter: Timeout not ready.Name=" + name));
      EXPECT_EQ(std::count(m.events().begin(), m.events().end(), AdmobGAEvents::AdaptersNotInitialized), 1);
    }
  }
}

TEST(ManagerStartup, WithoutAnSdkTheManagerSaysSoOnceAndStaysIdle) {
  ManagerWorld m({.install_sdk = false});
  m.boot();
  // A further Init() after boot must not write the "adverts are off" line again; the count below
  // stays at one.
  m.manager->Init();
  m.manager->LoadInterstitial();
  m.manager->ShowInterstitial();
  m.manager->ShowRewardedVideo([] { FAIL() << "no advert, no reward"; });
  m.run(10);
  EXPECT_EQ(m.w.log_count("GG >> Admob: no mobile ads SDK, adverts are off"), 1u);
  EXPECT_FALSE(m.manager->isAdmobInitialized);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(m.w.prefs().get_int("LoadReward", -1), 0);
  // The rewarded video's show reports its call even without an SDK (it checks
  // neither readiness nor the network); nothing else is reported.
  EXPECT_EQ(m.events(), Events{AdmobGAEvents::ShowRewardedAd_H_Ecpm});
}

// Resume rules: the start-up scene ignores resumes; elsewhere a resume after our own
// full-screen advert only consumes ForeGroundedAD.
TEST(ManagerStartup, ResumeConsumesForeGroundedAdOutsideTheStartUpScene) {
  ManagerWorld m;
  m.boot();
  m.manager->ForeGroundedAD = true;
  // Pausing and then unpausing makes one resume.
  m.w->set_app_paused(true);
  m.w->set_app_paused(false);
  EXPECT_TRUE(m.manager->ForeGroundedAD) << "build index 0 leaves it alone";
  m.leave_start_scene();
  m.w->set_app_paused(true);
  m.w->set_app_paused(false);
  EXPECT_FALSE(m.manager->ForeGroundedAD);
  // A pause alone never touches it.
  m.manager->ForeGroundedAD = true;
  m.w->set_app_paused(true);
  EXPECT_TRUE(m.manager->ForeGroundedAD);
}

TEST(ManagerStartup, QaScriptsReachTheManagerThroughReflection) {
  ManagerWorld m;
  m.boot();
  const engine::Registry& r = engine::Registry::global();
  const engine::TypeInfo* type = r.find("AdmobAdsManager");
  ASSERT_NE(type, nullptr);
  ASSERT_TRUE(type->instance);
  EXPECT_EQ(type->instance(), m.manager);
  EXPECT_EQ(type->field("isAdmobInitialized")->get(m.manager), engine::Value(true));
  const engine::FieldInfo* status = r.find("MediationHandler")->field("iAdStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->is_static);
  // The start-up request is out and settle() comes only later, so the status still reads Loading.
  // The field is static, hence no object is passed to get().
  EXPECT_EQ(status->enum_name(std::get<std::int32_t>(status->get(nullptr))), "Loading");
  // Looking the field up through the manager's type must give the very same entry as through
  // MediationHandler, not a copy.
  EXPECT_EQ(type->field("iAdStatus"), status);
  EXPECT_EQ(type->field("Interstitial_High")->get(nullptr), engine::Value(true));
  EXPECT_EQ(r.find("KVT_AdIDs")->field("IfUseInetstitial")->get(nullptr), engine::Value(true));

  // The High interstitial has to be loaded before the show by name can reach the SDK.
  m.settle();
  EXPECT_EQ(r.call(*m.manager, "ShowInterstitial"), "");
  m.frames(2);
  EXPECT_EQ(m.shows("interstitial", kHigh), 1u);
  EXPECT_EQ(r.call(*m.manager, "LoadInterstitial"), "");
}

}  // namespace

namespace {

// The formats still to come answer as with nothing loaded; these lines are final.
TEST(ManagerFixedLines, LoadingScreenAndRewardButtonLines) {
  ManagerWorld m;
  m.boot();
  m.mark();
  m.manager->showLoading();
  m.manager->hideLoading();
  m.manager->EventGiveReward();
  EXPECT_EQ(m.lines(), (Lines{"GG >> Showing loading Screen for App Open AD",
                              "GG >> Hiding loading Screen After App Open AD", "Reward Successfully Given!"}));
  bool paid = false;
  // Preset to 1, so the 0 read below must have been written by the calls that follow.
  m.w.prefs().set_int("LoadReward", 1);
  m.manager->showRewardedVideoAd([&] { paid = true; });
  m.manager->ShowRewardedVideo([&] { paid = true; });
  // Time enough for adverts to arrive: a show that found nothing loaded must not be made up for
  // later.
  m.run(10);
  EXPECT_EQ(m.w.prefs().get_int("LoadReward"), 0);
  EXPECT_FALSE(paid);
}

}  // namespace
