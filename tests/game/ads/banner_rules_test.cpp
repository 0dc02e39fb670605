// Banners beyond one load and show: hiding, the medium banner's refresh, the small
// banner's upgrade, views destroyed while their load is out, and the resume rule.
#include <gtest/gtest.h>

#include <string>

#include "game/ads/KVT_AdIDs.h"
#include "manager_fixture.h"

namespace {

using namespace admanager_test;
using game::AdLoadingStatus;
using platform::AdPosition;

constexpr const char* kSmallBanner = "small_banner";
constexpr const char* kMediumBanner = "medium_banner";

// Checks the three tier flags of the small banner together, so a test fails if a second flag is
// left on beside the expected one.
bool small_at(bool h, bool m, bool l) {
  return AdmobAdsManager::SmallBanner_High_Ecpm == h && AdmobAdsManager::SmallBanner_Medium_Ecpm == m &&
         AdmobAdsManager::SmallBanner_LowEcpm == l;
}

// Views are matched by unit id, which tells the tiers of one format apart; a plain count of
// visible banners could not show which tier is up.
std::size_t on_screen(const ManagerWorld& m, const char* format, int tier) {
  std::size_t n = 0;
  for (const auto& b : m.sdk->visible_banners()) n += b.unit_id == m.unit(format, tier);
  return n;
}

TEST(BannerRules, HidingHidesEveryViewOnceEachWithoutDestroyingThem) {
  ManagerWorld m;
  m.refuse(kSmallBanner, kHigh);  // a High and a Medium small view exist
  m.boot();
  m.leave_start_scene();
  m.run(2);
  m.manager->ShowSmallBanner(AdPosition::Top);
  m.manager->ShowMediumBanner(AdPosition::BottomLeft);
  m.frames(1);
  ASSERT_EQ(m.sdk->visible_banners().size(), 2u);
  m.mark();
  m.manager->hideSmallBanner();
  m.manager->hideMediumBanner();
  // The small banner writes two lines because the refused High view still exists beside the loaded
  // Medium one, and both are told to hide.
  EXPECT_EQ(m.lines(), (Lines{"GG >> Admob:smallBanner:Hide", "GG >> Admob:smallBanner:Hide",
                              "GG >> Admob:mediumBanner:Hide"}));
  EXPECT_TRUE(m.sdk->visible_banners().empty());
  m.manager->ShowSmallBanner(AdPosition::Top);
  // No time passes between the show and this check, so the banner on screen is the hidden view
  // itself and not a newly loaded one.
  EXPECT_EQ(on_screen(m, kSmallBanner, kMedium), 1u) << "a hidden banner comes back on the next show";
}

TEST(BannerRules, TheMediumBannerIsRefreshedOnlyOnceItHasBeenShown) {
  ManagerWorld m;
  m.boot();
  m.leave_start_scene();
  m.settle();
  m.mark();
  m.manager->DestroyMediumBannerEvent();  // never shown: nothing happens
  EXPECT_EQ(m.lines(), Lines{});
  // The call must leave an advert that was never shown in place, as replacing it would throw away
  // a loaded banner.
  EXPECT_TRUE(m.manager->IsMediumBannerReady());

  m.manager->ShowMediumBanner(AdPosition::BottomLeft);
  EXPECT_TRUE(AdmobAdsManager::MediumBannerShowdOnce);
  // The old view is remembered to prove that the refresh builds a new one and does not reload the
  // same object.
  auto old = m.manager->MediumBannerHighEcpm;
  m.mark();
  m.manager->DestroyMediumBannerEvent();
  EXPECT_EQ(m.lines(), (Lines{"GG >> Admob:mediumBanner:Distroy", "GG >> Admob:mediumBanner:LoadRequest_H_Ecpm"}));
  EXPECT_NE(m.manager->MediumBannerHighEcpm, old);
  // The flag is cleared with the old view, so another refresh does nothing until the new banner
  // has been shown.
  EXPECT_FALSE(AdmobAdsManager::MediumBannerShowdOnce);
  EXPECT_EQ(AdmobAdsManager::mediumBannerStatus, AdLoadingStatus::Loading);
  m.settle();
  EXPECT_TRUE(m.sdk->visible_banners().empty()) << "the fresh banner waits hidden for its show";
  // One request was made at boot and one by the refresh; the call made before the first show added
  // none.
  EXPECT_EQ(m.requests(kMediumBanner, kHigh), 2u);
}

TEST(BannerRules, AnEmptyHighMediumBannerGoesUpButDoesNotCountAsShown) {
  ManagerWorld m;
  m.boot();  // the medium banner's request is still out
  m.leave_start_scene();
  m.manager->ShowMediumBanner(AdPosition::BottomLeft);
  // The view was put up without an advert, so it does not count as shown, and a refresh would
  // leave its pending load alone.
  EXPECT_FALSE(AdmobAdsManager::MediumBannerShowdOnce);
  EXPECT_EQ(m.requests(kMediumBanner, kHigh), 1u) << "the request out is not repeated";
  // No second show call is made after this point. The view was made visible earlier and gets its
  // content when the load ends.
  m.settle();
  EXPECT_EQ(on_screen(m, kMediumBanner, kHigh), 1u) << "the shown view fills in when its advert arrives";
}

// A Low banner tries High first, then Medium at once; with neither, the Low one stays.
TEST(BannerRules, ALowSmallBannerUpgradesHighThenMediumAndKeepsLowWhenBothFail) {
  ManagerWorld m;
  m.refuse(kSmallBanner, kHigh);
  m.refuse(kSmallBanner, kMedium);
  m.boot();
  m.leave_start_scene();
  m.run(2);
  // The boot has gone through High and Medium and ended at Low, which uses up one request of each
  // before the upgrade starts.
  ASSERT_TRUE(AdmobAdsManager::SM_LowEcpm_Loaded);
  m.manager->ShowSmallBanner(AdPosition::Top);
  m.mark();
  m.manager->CheckAndLoadSmallBanner();
  m.run(2);
  EXPECT_EQ(m.lines(), (Lines{"SM at Low_Ecpm__Now Sending Request to H_Ecpm", "CC   LoadRequest_H_Ecpm",
                              "ReRequested  smallBanner:NoInventory_H_Ecpm",
                              "SM at Low_Ecpm__Now Sending Request to H_Ecpm", "CC   LoadRequest_M_Ecpm",
                              "CC   smallBanner:NoInventory_M_Ecpm :: ", "smallBanner:_M_Ecpm_Failed _to_load"}));
  // Each count is one request from boot and one from this upgrade. A single upgrade therefore
  // tries each better tier once and does not loop.
  EXPECT_EQ(m.requests(kSmallBanner, kHigh), 2u);
  EXPECT_EQ(m.requests(kSmallBanner, kMedium), 2u);
  // A failed upgrade must not touch the status or the tier flags, because the Low banner is still
  // loaded and still the one to show.
  EXPECT_EQ(AdmobAdsManager::smallBannerStatus, AdLoadingStatus::Loaded);
  EXPECT_TRUE(small_at(false, false, true));
  EXPECT_EQ(on_screen(m, kSmallBanner, kLow), 1u) << "the Low banner stays up meanwhile";

  // High has fill again: the next upgrade takes it.
  m.no_fill.clear();
  m.manager->CheckAndLoadSmallBanner();
  m.run(1);
  EXPECT_TRUE(m.w.logged("New smallBanner:Loaded_H_Ecpm"));
  EXPECT_TRUE(AdmobAdsManager::SM_High_Ecpm_Loaded);
  // The Low marker has to go when High arrives, or two tiers would claim to be the loaded one.
  EXPECT_FALSE(AdmobAdsManager::SM_LowEcpm_Loaded);
  EXPECT_TRUE(small_at(true, false, false));
  // Hiding and showing again makes the manager choose a view afresh, and it must now pick High and
  // leave the Low view hidden.
  m.manager->hideSmallBanner();
  m.manager->ShowSmallBanner(AdPosition::Top);
  EXPECT_EQ(on_screen(m, kSmallBanner, kHigh), 1u);
  EXPECT_EQ(on_screen(m, kSmallBanner, kLow), 0u);
}

TEST(BannerRules, AMediumSmallBannerUpgradesToHigh) {
  ManagerWorld m;
  m.refuse(kSmallBanner, kHigh);
  m.boot();
  m.run(2);
  ASSERT_TRUE(AdmobAdsManager::SM_Medium_Ecpm_Loaded);
  // The refusal is lifted only after the boot has settled on Medium, so the upgrade's High request
  // can succeed.
  m.no_fill.clear();
  m.mark();
  m.manager->CheckAndLoadSmallBanner();
  m.run(1);
  // From Medium there is one better tier, so the upgrade sends a single request.
  EXPECT_EQ(m.lines(), (Lines{"SM at Mediem_Ecpm__Now Sending Request to H_Ecpm", "CC  LoadRequest_H_Ecpm",
                              "New smallBanner:Loaded_H_Ecpm"}));
  EXPECT_TRUE(AdmobAdsManager::SM_High_Ecpm_Loaded);
  EXPECT_TRUE(small_at(true, false, false));
}

TEST(BannerRules, AHighSmallBannerOrOneStillLoadingIsLeftAlone) {
  ManagerWorld m;
  m.boot();  // the request is out
  m.mark();
  m.manager->CheckAndLoadSmallBanner();
  // While a request is out the upgrade only writes a line. Starting another would put two loads in
  // flight for the same banner.
  EXPECT_EQ(m.lines(), Lines{"SmallBanner Already  Loading"});
  m.settle();
  m.mark();
  m.manager->CheckAndLoadSmallBanner();
  EXPECT_EQ(m.lines(), Lines{"SmallBanner Already at H_Ecpm"});
  // Neither call added to the one request made at boot.
  EXPECT_EQ(m.requests(kSmallBanner, kHigh), 1u);
}

TEST(BannerRules, WithNoSmallBannerAnywhereTheUpgradeStartsOverFromHigh) {
  ManagerWorld m;
  for (int t : {kHigh, kMedium, kLow}) m.refuse(kSmallBanner, t);
  m.boot();
  m.run(3);
  ASSERT_EQ(AdmobAdsManager::smallBannerStatus, AdLoadingStatus::NoInventory);
  // All three tiers were tried and refused, and their views still exist, so they are part of this
  // count.
  std::size_t live = m.sdk->live_objects();
  m.mark();
  m.manager->CheckAndLoadSmallBanner();
  // The leftover Medium and Low views are destroyed before the new High request goes out, so no
  // view from the failed round stays behind.
  EXPECT_EQ(m.lines(), (Lines{"Error Banner is not Loaded,, resending all banner request",
                              "GG >> Admob:smallBanner:Destroy Medium", "GG >> Admob:smallBanner:Destroy Low",
                              "GG >> Admob:smallBanner:LoadRequest_H_Ecpm"}));
  EXPECT_EQ(m.sdk->live_objects(), live - 2) << "three old views went, one new came";
  EXPECT_FALSE(AdmobAdsManager::SmallBannerMediumECPM.armed() && AdmobAdsManager::SmallBannerLowEcpm.armed());
}

// A view destroyed while its load is out stays gone when the answer comes.
TEST(BannerRules, AViewReplacedWhileItsLoadIsOutNeverShows) {
  ManagerWorld m;
  m.boot();
  m.leave_start_scene();
  m.settle();
  m.manager->LoadSmallAdaptiveBanner();
  // The test keeps its own handle to the first view, because the manager's member is replaced by
  // the second load.
  auto first = m.manager->SmallAdaptiveBannerhighEcpm;
  first->show();  // as if shown while loading
  m.frames(1);
  m.manager->LoadSmallAdaptiveBanner();  // not loaded yet: a new request destroys the old view
  // Both loads have had time to answer by now. The late answer to the first one must not bring its
  // destroyed view back.
  m.settle();
  EXPECT_FALSE(first->visible());
  EXPECT_TRUE(m.sdk->visible_banners().empty());
  m.manager->ShowSmallAdaptiveBanner(AdPosition::Top);
  // Exactly one view appears, the one from the second request, so the replacement still works
  // after the first was dropped.
  EXPECT_EQ(m.sdk->visible_banners().size(), 1u);
}

// The SDK refreshes a shown banner by itself. A small banner whose refresh finds no fill
// keeps the advert it has; a medium banner steps its tier down.
TEST(BannerRules, AFailedRefreshKeepsTheSmallBannerAndStepsTheMediumOneDown) {
  ManagerWorld m;
  m.boot();
  m.leave_start_scene();
  m.settle();
  m.manager->ShowSmallBanner(AdPosition::Top);
  m.manager->ShowMediumBanner(AdPosition::BottomLeft);
  // The refusals are set only after both banners have loaded and gone up, so it is the refresh
  // that fails and not the first load.
  m.refuse(kSmallBanner, kHigh);
  m.refuse(kMediumBanner, kHigh);
  // One second beyond the refresh interval leaves time for the refresh to be sent and refused.
  m.run(platform::BannerView::refresh_seconds + 1);
  EXPECT_TRUE(m.w.logged("High ECPM Already Loaded"));
  EXPECT_EQ(AdmobAdsManager::smallBannerStatus, AdLoadingStatus::Loaded);
  EXPECT_TRUE(small_at(true, false, false));
  EXPECT_EQ(on_screen(m, kSmallBanner, kHigh), 1u);
  // The medium banner moves its flag to the next tier and drops to NotLoaded, so it has to be
  // loaded again before it is ready. The small one keeps both its status and its High flag.
  EXPECT_TRUE(AdmobAdsManager::MediumBanner_Medium_Ecpm);
  EXPECT_FALSE(m.manager->IsMediumBannerReady());
  EXPECT_EQ(AdmobAdsManager::mediumBannerStatus, AdLoadingStatus::NotLoaded);
}

TEST(BannerRules, ResumingWithAnAppOpenAdvertLoadedHidesBothBanners) {
  ManagerWorld m;
  m.boot();
  m.leave_start_scene();
  m.settle();
  m.manager->ShowSmallBanner(AdPosition::Top);
  m.manager->ShowMediumBanner(AdPosition::BottomLeft);
  ASSERT_EQ(m.sdk->visible_banners().size(), 2u);
  // Only the Medium marker is set and no advert object is needed, so the resume rule goes by the
  // loaded marker of a tier, and not just High's.
  m.manager->appopenMediumECPMLoaded = true;
  m.w->set_app_paused(true);
  // The pause before it matters, since resuming is a change from paused to running.
  m.w->set_app_paused(false);
  EXPECT_TRUE(m.sdk->visible_banners().empty());
}

TEST(BannerRules, SwitchesAndAnUnreadySdkKeepBannersAway) {
  ManagerWorld m;
  m.manager->ShowSmallBanner(AdPosition::Top);
  m.manager->LoadSmallAdaptiveBanner();
  // Before boot() the SDK is not ready, so neither the show nor the load may leave a record with
  // it.
  EXPECT_TRUE(m.sdk->records().empty());
  // Both switches are turned off before boot(), because the boot itself sends the first banner
  // requests.
  game::KVT_AdIDs::IfUseSmallBanner = false;
  game::KVT_AdIDs::IfUseMRec = false;
  m.boot();
  EXPECT_EQ(m.requests(kSmallBanner, kHigh), 0u);
  EXPECT_EQ(m.requests(kMediumBanner, kHigh), 0u);
}

}  // namespace
