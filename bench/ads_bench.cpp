// The ad manager's cost: one frame while it is alive with its adverts loaded and
// nothing happening, and how many SDK events it takes in per second (each raised off
// the main loop, re-posted, and handled at the next frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/ads/AdmobAdsManager.h"
#include "game/game_types.h"
#include "platform/ads/mobile_ads.h"
#include "support/test_world.h"

namespace {

game::AdmobId bench_ids() {
  game::AdmobId ids;
  ids.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM = "bench/interstitial-high";
  ids.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM = "bench/interstitial-medium";
  ids.ADMOB_INTERTITIAL_AD_ID_LOW_ECPM = "bench/interstitial-low";
  ids.ADMOB_INTERTITIAL_Set2_AD_ID_HIGH_ECPM = "bench/interstitial-set2-high";
  ids.ADMOB_INTERTITIAL_Set2_AD_ID_MEDIUM_ECPM = "bench/interstitial-set2-medium";
  ids.ADMOB_INTERTITIAL_Set2_AD_ID_LOW_ECPM = "bench/interstitial-set2-low";
  ids.ADMOB_STATIC_INTERTITIAL_AD_ID_HIGH_ECPM = "bench/static-interstitial-high";
  ids.ADMOB_STATIC_INTERTITIAL_AD_ID_MEDIUM_ECPM = "bench/static-interstitial-medium";
  ids.ADMOB_STATIC_INTERTITIAL_AD_ID_LOW_ECPM = "bench/static-interstitial-low";
  ids.ADMOB_REWARDED_AD_ID_High_ECPM = "bench/rewarded-high";
  ids.ADMOB_REWARDED_AD_ID_Medium_ECPM = "bench/rewarded-medium";
  ids.ADMOB_REWARDED_AD_ID_Low_ECPM = "bench/rewarded-low";
  return ids;
}

// A start-up scene with the manager, booted, with all three interstitial sets loaded.
struct AdsBenchWorld {
  AdsBenchWorld() {
    game::register_types();
    auto ads = std::make_shared<platform::MobileAds>(w.world());
    sdk = ads.get();
    w->set_service(ads);
    w->set_build_list({{"Splash", [](engine::World& world) {
                          auto& m = world.create_object("AdsManager").add_component<game::AdmobAdsManager>();
                          m.AndroidAdmob_ID = bench_ids();
                        }}});
    w->load_scene_now(0);
    manager = game::AdmobAdsManager::Instance.get();
    w.run_for(0.5);
    manager->LoadInterstitial_Set2();
    manager->LoadStaticInterstitial();
    w.run_for(1.0);
    engine::console().clear();
  }
  testing_support::TestWorld w;
  platform::MobileAds* sdk = nullptr;
  game::AdmobAdsManager* manager = nullptr;
};

void BM_AdsManagerIdleFrame(benchmark::State& state) {
  AdsBenchWorld b;
  if (!b.manager || !b.manager->IsInterstitialAdReady()) state.SkipWithError("the manager did not load Set1");
  for (auto _ : state) {
    b.w.clock().advance(1.0 / 60.0);
    b.w->frame();
  }
}
BENCHMARK(BM_AdsManagerIdleFrame)->Unit(benchmark::kMicrosecond);

// Loaded events for the tier that is current: each one is handled in full (state, line,
// fallback bookkeeping, flags). The benchmark's thread stands in for the SDK's.
void BM_AdsManagerSdkEvents(benchmark::State& state) {
  AdsBenchWorld b;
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

}  // namespace
