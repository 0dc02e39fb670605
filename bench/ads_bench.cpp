// The ad manager's cost: one frame while it is alive with its adverts loaded and
// nothing happening, and how many SDK events it takes in per second (each raised off
// the main loop, re-posted, and handled at the next frame).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdmobAdsManager.h"
#include "engine/store/prefs_store.h"
#include "game/game_types.h"
#include "platform/ads/mobile_ads.h"
#include "support/test_world.h"

namespace {

// Every unit id of every format: "bench/<format>-<tier>".
game::AdmobId bench_ids() {
  game::AdmobId ids;
  using A = game::AdmobId;
  auto set = [&ids](const char* format, std::string A::*h, std::string A::*m, std::string A::*l) {
    ids.*h = std::string("bench/") + format + "-high";
    ids.*m = std::string("bench/") + format + "-medium";
    ids.*l = std::string("bench/") + format + "-low";
  };
  set("interstitial", &A::ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM, &A::ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM,
      &A::ADMOB_INTERTITIAL_AD_ID_LOW_ECPM);
  set("interstitial-set2", &A::ADMOB_INTERTITIAL_Set2_AD_ID_HIGH_ECPM, &A::ADMOB_INTERTITIAL_Set2_AD_ID_MEDIUM_ECPM,
      &A::ADMOB_INTERTITIAL_Set2_AD_ID_LOW_ECPM);
  set("static-interstitial", &A::ADMOB_STATIC_INTERTITIAL_AD_ID_HIGH_ECPM,
      &A::ADMOB_STATIC_INTERTITIAL_AD_ID_MEDIUM_ECPM, &A::ADMOB_STATIC_INTERTITIAL_AD_ID_LOW_ECPM);
  set("video", &A::ADMOB_VIDEO_AD_ID_HIGH_ECPM, &A::ADMOB_VIDEO_AD_ID_MEDIUM_ECPM, &A::ADMOB_VIDEO_AD_ID_LOW_ECPM);
  set("rewarded", &A::ADMOB_REWARDED_AD_ID_High_ECPM, &A::ADMOB_REWARDED_AD_ID_Medium_ECPM,
      &A::ADMOB_REWARDED_AD_ID_Low_ECPM);
  set("rewarded-interstitial", &A::ADMOB_REWARDED_INTERSTITIAL_AD_ID_High_ECPM,
      &A::ADMOB_REWARDED_INTERSTITIAL_AD_ID_Medium_ECPM, &A::ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM);
  set("banner", &A::ADMOB_BANNER_AD_ID_HIGH__ECPM, &A::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
      &A::ADMOB_BANNER_AD_ID_LOW__ECPM);
  set("medium-banner", &A::ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM, &A::ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM,
      &A::ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM);
  set("app-open", &A::ADMOB_APPOPEN_AD_ID_HIGH_ECPM, &A::ADMOB_APPOPEN_AD_ID_MEDIUM_ECPM,
      &A::ADMOB_APPOPEN_AD_ID_LOW_ECPM);
  return ids;
}

// A start-up scene with the manager, booted. `every_format`: besides the three
// interstitial sets, the rewarded formats, the video interstitial and the app-open
// advert are loaded, and all four banners are up (the SDK refreshes shown banners).
// Without the manager, the same world with the SDK alone: the floor of a frame.
struct AdsBenchWorld {
  explicit AdsBenchWorld(bool every_format, bool with_manager = true) {
    game::register_types();
    auto ads = std::make_shared<platform::MobileAds>(w.world());
    sdk = ads.get();
    w->set_service(ads);
    w.prefs().set_int("canShowAppOpen", 1);
    w->set_build_list({{"Splash", [with_manager](engine::World& world) {
                          if (!with_manager) return;
                          auto& m = world.create_object("AdsManager").add_component<game::AdmobAdsManager>();
                          m.AndroidAdmob_ID = bench_ids();
                        }}});
    w->load_scene_now(0);
    manager = game::AdmobAdsManager::Instance.get();
    w.run_for(0.5);
    if (manager) {
      manager->LoadInterstitial_Set2();
      manager->LoadStaticInterstitial();
      if (every_format) {
        manager->LoadVideo();
        manager->LoadRewardedInterstitial();
        manager->LoadAppOpenAd();
        manager->LoadSmallAdaptiveBanner();
        manager->LoadSmallSmartBanner();
      }
    }
    w.run_for(1.0);
    if (manager && every_format) {
      manager->ShowSmallBanner(platform::AdPosition::Top);
      manager->ShowMediumBanner(platform::AdPosition::BottomLeft);
      manager->ShowSmallAdaptiveBanner(platform::AdPosition::Bottom);
      manager->ShowSmallSmartBanner(platform::AdPosition::TopRight);
    }
    engine::console().clear();
  }
  bool all_loaded() const {
    return manager && manager->IsInterstitialAdReady() && manager->IsRewardedAdReady() && manager->IsVideoAdReady() &&
           manager->IsRewardedInterstitialAdReady() && manager->IsAppOpenAdAvailable() &&
           manager->IsSmallBannerReady() && manager->IsMediumBannerReady() && manager->IsSmallAdaptiveBannerReady() &&
           manager->IsSmallSmartBannerReady() && sdk->visible_banners().size() == 4;
  }
  testing_support::TestWorld w;
  platform::MobileAds* sdk = nullptr;
  game::AdmobAdsManager* manager = nullptr;
};

void idle_frames(benchmark::State& state, AdsBenchWorld& b) {
  for (auto _ : state) {
    b.w.clock().advance(1.0 / 60.0);
    b.w->frame();
  }
}

void BM_AdsManagerIdleFrame(benchmark::State& state) {
  AdsBenchWorld b(false);
  if (!b.manager || !b.manager->IsInterstitialAdReady()) state.SkipWithError("the manager did not load Set1");
  idle_frames(state, b);
}
BENCHMARK(BM_AdsManagerIdleFrame)->Unit(benchmark::kMicrosecond);

// Every format loaded and every banner up: the shown banners' refreshes (one a minute
// each) are part of the cost.
void BM_AdsManagerIdleFrameEveryFormat(benchmark::State& state) {
  AdsBenchWorld b(true);
  if (!b.all_loaded()) state.SkipWithError("the manager did not load every format");
  idle_frames(state, b);
}
BENCHMARK(BM_AdsManagerIdleFrameEveryFormat)->Unit(benchmark::kMicrosecond);

// Floor: the same world with the SDK and no manager.
void BM_AdsFloorFrameWithoutManager(benchmark::State& state) {
  AdsBenchWorld b(false, false);
  idle_frames(state, b);
}
BENCHMARK(BM_AdsFloorFrameWithoutManager)->Unit(benchmark::kMicrosecond);

// Loaded events for the tier that is current: each one is handled in full (state, line,
// fallback bookkeeping, flags). The benchmark's thread stands in for the SDK's.
void BM_AdsManagerSdkEvents(benchmark::State& state) {
  AdsBenchWorld b(false);
  const auto batch = state.range(0);
  std::shared_ptr<platform::InterstitialAd> ad = b.manager->interstitial;
  for (auto _ : state) {
    for (std::int64_t i = 0; i < batch; ++i) ad->on_ad_loaded.raise();
    b.w.clock().advance(1.0 / 60.0);
    b.w->frame();
    state.PauseTiming();
    engine::console().clear();  // keep the log ring from filling up the measurement
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * batch);
}
BENCHMARK(BM_AdsManagerSdkEvents)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same, spread over the formats whose handlers go through the main loop: Set1, the
// rewarded video, the video interstitial and the four banners' current tiers, in turn.
void BM_AdsManagerSdkEventsEveryFormat(benchmark::State& state) {
  AdsBenchWorld b(true);
  game::AdmobAdsManager& m = *b.manager;
  const std::vector<std::function<void()>> raise = {
      [ad = m.interstitial] { ad->on_ad_loaded.raise(); },
      [ad = m.rewardBasedVideoHighEcpm] { ad->on_ad_loaded.raise(); },
      [ad = m.videoAd] { ad->on_ad_loaded.raise(); },
      [v = m.SmallBanner_High_ECPM] { v->on_banner_ad_loaded.raise(); },
      [v = m.MediumBannerHighEcpm] { v->on_banner_ad_loaded.raise(); },
      [v = m.SmallAdaptiveBannerhighEcpm] { v->on_banner_ad_loaded.raise(); },
      [v = m.SmallSmartBannerHighEcpm] { v->on_banner_ad_loaded.raise(); },
  };
  const auto batch = state.range(0);
  for (auto _ : state) {
    for (std::int64_t i = 0; i < batch; ++i) raise[static_cast<std::size_t>(i) % raise.size()]();
    b.w.clock().advance(1.0 / 60.0);
    b.w->frame();
    state.PauseTiming();
    engine::console().clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * batch);
}
BENCHMARK(BM_AdsManagerSdkEventsEveryFormat)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
