// Advert objects come and go with every close, refresh and upgrade; none may be left
// behind, whatever format, and a reward is paid once per rewarded show.
#include <gtest/gtest.h>

#include "engine/store/prefs_store.h"
#include "manager_fixture.h"

namespace {

using namespace admanager_test;
using platform::AdPosition;

// The advert objects the manager holds now.
std::size_t held(const AdmobAdsManager& m) {
  std::size_t n = 0;
  auto count = [&n](const auto&... ads) { ((n += ads != nullptr), ...); };
  count(m.interstitial, m.interstitial2, m.interstitial3, m.interstitial_Set2, m.interstitial2_Set2,
        m.interstitial3_Set2, m.interstitialStatic, m.interstitialStatic2, m.interstitialStatic3, m.videoAd,
        m.videoAd2, m.videoAd3);
  count(m.SmallBanner_High_ECPM, m.SmallBanner_Medium_ECPM, m.SmallBanner_Low_ECPM, m.SmallAdaptiveBannerhighEcpm,
        m.SmallAdaptiveBannerMediumEcpm, m.SmallAdaptiveBannerLowEcpm, m.SmallSmartBannerHighEcpm,
        m.SmallSmartBannermediumEcpm, m.SmallSmartBannerLowEcpm, m.MediumBannerHighEcpm, m.MediumBannerMediumEcpm,
        m.MediumBannerLowEcpm);
  count(m.rewardBasedVideoHighEcpm, m.rewardBasedVideoMediumEcpm, m.rewardBasedVideoLowEcpm,
        m.rewardedInterstitialAdHighECPM, m.rewardedInterstitialAdMediumECPM, m.rewardedInterstitialAdLowECPM,
        m.appOpenAdHigh, m.appOpenAdMedium, m.appOpenAdLow);
  return n;
}

TEST(ManagerLifetime, TenThousandCyclesOverEveryFormatLeaveOnlyWhatTheManagerHolds) {
  ManagerWorld m;
  m.w.prefs().set_int("canShowAppOpen", 1);
  // Answers at the next frame, the reward at once: a cycle is a handful of frames.
  m.sdk->simulation().latency = 0;
  m.sdk->simulation().watch_time = 0;
  m.boot();
  m.leave_start_scene();
  m.settle();
  ASSERT_EQ(m.sdk->live_objects(), held(*m.manager));

  int paid = 0, rewarded_shows = 0;
  auto reward = [&paid] { ++paid; };
  AdmobAdsManager& a = *m.manager;
  constexpr int kCycles = 10'000;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    switch (cycle % 9) {
      case 0:
        a.LoadInterstitial_Set2();
        m.frames(2);
        a.ShowInterstitial();
        break;
      case 1:
        a.LoadStaticInterstitial();
        m.frames(2);
        a.ShowStaticInterstitial();
        break;
      case 2:
        rewarded_shows += a.IsRewardedAdReady();
        a.ShowRewardedVideo(reward);
        break;
      case 3:
        rewarded_shows += a.IsRewardedInterstitialAdReady();
        a.showRewardedVideoAd(reward);
        break;
      case 4:
        a.LoadVideo();
        m.frames(2);
        a.ShowVideo();
        break;
      case 5:
        a.LoadAppOpenAd();
        m.frames(2);
        a.ShowAppOpenAd();
        break;
      case 6:  // between levels: the medium banner's refresh, the small banner's upgrade
        a.ShowMediumBanner(AdPosition::BottomLeft);
        a.DestroyMediumBannerEvent();
        a.CheckAndLoadSmallBanner();
        break;
      case 7:  // the adaptive and smart banners ask again whenever they have nothing
        a.LoadSmallAdaptiveBanner();
        a.LoadSmallSmartBanner();
        a.ShowSmallAdaptiveBanner(AdPosition::Bottom);
        a.ShowSmallSmartBanner(AdPosition::Top);
        break;
      default:
        a.ShowSmallBanner(AdPosition::Top);
        a.hideSmallBanner();
        a.HideSmallAdaptiveBanner();
        a.HideSmallSmartBannerEvent();
        break;
    }
    m.frames(2);
    if (m.sdk->full_screen_showing()) m.close_ad();
    m.frames(1);
    ASSERT_EQ(m.sdk->live_objects(), held(a)) << "cycle " << cycle;
    // Now and then a refusal, so the tiers below High come and go too.
    if (cycle % 97 == 0) m.no_fill.insert(m.unit("rewarded", kHigh));
    if (cycle % 97 == 48) m.no_fill.clear();
  }
  EXPECT_GT(rewarded_shows, kCycles / 9 / 2);
  EXPECT_EQ(paid, rewarded_shows) << "one payment per rewarded show";
  // The manager's object goes: its adverts go with it.
  m.w->destroy(a.game_object());
  m.frames(1);
  EXPECT_EQ(m.sdk->live_objects(), 0u);
}

// The SDK goes while a rewarded video is up: it will never say the advert closed, so
// the app comes back at once and the manager takes it as the advert's close.
TEST(ManagerLifetime, TheAppResumesWhenTheSdkGoesWhileAnAdvertIsUp) {
  ManagerWorld m;
  m.boot();
  m.leave_start_scene();
  m.settle();
  m.manager->ShowRewardedVideo([] {});
  m.frames(2);
  ASSERT_TRUE(m.w->app_paused());
  ASSERT_TRUE(m.manager->ForeGroundedAD);
  m.w->set_service<platform::MobileAds>(nullptr);
  m.sdk = nullptr;
  EXPECT_FALSE(m.w->app_paused());
  EXPECT_FALSE(m.manager->ForeGroundedAD);
  m.frames(10);  // the game runs on without its adverts
  m.manager->ShowRewardedVideo([] {});
  m.manager->LoadInterstitial();
  m.frames(2);
}

}  // namespace
