#pragma once
// A start-up scene with the ad manager placed as the splash scene places it, the
// simulated ads SDK installed, and ways to read what the manager said and asked.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "game/ads/AdUnitCatalogue.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobGA_Helper.h"
#include "game/game_types.h"
#include "platform/ads/mobile_ads.h"
#include "support/test_world.h"

namespace admanager_test {

using game::AdmobAdsManager;
using game::AdmobGAEvents;
using Events = std::vector<AdmobGAEvents>;
using Lines = std::vector<std::string>;

inline constexpr int kHigh = 0, kMedium = 1, kLow = 2;

// Every unit id names its record, its format and its tier, e.g. "prod/interstitial/1".
inline game::AdmobId ids_for(const std::string& record) {
  static const char* formats[] = {"interstitial", "interstitial_set2", "static_interstitial", "video",
                                  "rewarded", "rewarded_interstitial", "small_banner", "medium_banner",
                                  "app_open"};
  game::AdmobId ids;
  ids.ADMOB_APP_ID = record + "/app";
  auto fill = [&](std::string game::AdmobId::*h, std::string game::AdmobId::*m, std::string game::AdmobId::*l,
                  const char* format) {
    ids.*h = record + "/" + format + "/0";
    ids.*m = record + "/" + format + "/1";
    ids.*l = record + "/" + format + "/2";
  };
  using A = game::AdmobId;
  fill(&A::ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM, &A::ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM,
       &A::ADMOB_INTERTITIAL_AD_ID_LOW_ECPM, formats[0]);
  fill(&A::ADMOB_INTERTITIAL_Set2_AD_ID_HIGH_ECPM, &A::ADMOB_INTERTITIAL_Set2_AD_ID_MEDIUM_ECPM,
       &A::ADMOB_INTERTITIAL_Set2_AD_ID_LOW_ECPM, formats[1]);
  fill(&A::ADMOB_STATIC_INTERTITIAL_AD_ID_HIGH_ECPM, &A::ADMOB_STATIC_INTERTITIAL_AD_ID_MEDIUM_ECPM,
       &A::ADMOB_STATIC_INTERTITIAL_AD_ID_LOW_ECPM, formats[2]);
  fill(&A::ADMOB_VIDEO_AD_ID_HIGH_ECPM, &A::ADMOB_VIDEO_AD_ID_MEDIUM_ECPM, &A::ADMOB_VIDEO_AD_ID_LOW_ECPM,
       formats[3]);
  fill(&A::ADMOB_REWARDED_AD_ID_High_ECPM, &A::ADMOB_REWARDED_AD_ID_Medium_ECPM, &A::ADMOB_REWARDED_AD_ID_Low_ECPM,
       formats[4]);
  fill(&A::ADMOB_REWARDED_INTERSTITIAL_AD_ID_High_ECPM, &A::ADMOB_REWARDED_INTERSTITIAL_AD_ID_Medium_ECPM,
       &A::ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM, formats[5]);
  fill(&A::ADMOB_BANNER_AD_ID_HIGH__ECPM, &A::ADMOB_BANNER_AD_ID_MEDIUM__ECPM, &A::ADMOB_BANNER_AD_ID_LOW__ECPM,
       formats[6]);
  fill(&A::ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM, &A::ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM,
       &A::ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM, formats[7]);
  fill(&A::ADMOB_APPOPEN_AD_ID_HIGH_ECPM, &A::ADMOB_APPOPEN_AD_ID_MEDIUM_ECPM, &A::ADMOB_APPOPEN_AD_ID_LOW_ECPM,
       formats[8]);
  return ids;
}

// What the fixture sets before the start-up scene is built.
struct Setup {
  bool install_sdk = true;
  bool ads_test = false;
  int memory_mb = 4096;
  double show_time = 0;  // adverts stay up until close_ad()
  // The adapter map; empty keeps the SDK's default (partner first, then its own entry).
  platform::InitializationStatus adapters;
};

class ManagerWorld {
 public:
  explicit ManagerWorld(Setup setup = {}) {
    game::register_types();
    game::AdmobGA_Helper::observer = [this](AdmobGAEvents e) { events_.push_back(e); };
    if (setup.install_sdk) {
      auto ads = std::make_shared<platform::MobileAds>(w.world());
      sdk = ads.get();
      w->set_service(ads);
      sdk->simulation().show_time = setup.show_time;
      if (!setup.adapters.adapters.empty()) sdk->simulation().adapters = setup.adapters;
      sdk->simulation().fill = [this](platform::AdKind, const std::string& unit) { return !no_fill.count(unit); };
    }
    w->device().set_system_memory_mb(setup.memory_mb);
    w->set_build_list({{"Splash",
                        [setup](engine::World& world) {
                          auto& m = world.create_object("AdsManager").add_component<AdmobAdsManager>();
                          m.ADS_Test = setup.ads_test;
                          m.AndroidAdmob_ID = ids_for("prod");
                          m.TestAdmob_ID = ids_for("test");
                        }},
                       {"Other", [](engine::World& world) { world.create_object("OtherRoot"); }},
                       {"Play2", [](engine::World& world) { world.create_object("Play2Root"); }},
                       {"Play3", [](engine::World& world) { world.create_object("Play3Root"); }}});
    w->load_scene_now(0);
    manager = AdmobAdsManager::Instance.get();
  }
  ~ManagerWorld() { game::AdmobGA_Helper::observer = nullptr; }
  ManagerWorld(const ManagerWorld&) = delete;
  ManagerWorld& operator=(const ManagerWorld&) = delete;

  // Runs frames until the SDK has reported itself ready (its first requests are out).
  void boot() { run(0.3); }
  void run(double seconds) { w.run_for(seconds); }
  void frames(int n) { w.frames(n); }
  // Long enough for any answer to come back (the SDK's latency is 0.5 s).
  void settle() { run(0.6); }
  void close_ad() {
    sdk->close_full_screen();
    frames(2);
  }
  // Scene 1: where adverts are shown in play (the manager stays).
  void leave_start_scene() {
    w->load_scene("Other");
    frames(1);
  }
  // A scene of play (build index 2 or 3).
  void enter_play_scene(int build_index) {
    w->load_scene(build_index);
    frames(1);
  }
  void offline() { w->device().set_reachability(engine::Reachability::None); }
  void online() { w->device().set_reachability(engine::Reachability::LocalNetwork); }

  std::string unit(const char* format, int tier) const { return game::unit_id_for(manager->ADMOB_ID, format, tier); }
  void refuse(const char* format, int tier) { no_fill.insert(unit(format, tier)); }
  std::size_t requests(const char* format, int tier) const {
    return sdk->count(platform::AdRecord::What::Request, unit(format, tier));
  }
  std::size_t shows(const char* format, int tier) const {
    return sdk->count(platform::AdRecord::What::Show, unit(format, tier));
  }

  // Lines and ad events from here on.
  void mark() {
    line_mark_ = engine::console().texts().size();
    events_.clear();
  }
  Lines lines() const {
    auto all = engine::console().texts();
    return Lines(all.begin() + static_cast<std::ptrdiff_t>(std::min(line_mark_, all.size())), all.end());
  }
  const Events& events() const { return events_; }

  testing_support::TestWorld w;
  platform::MobileAds* sdk = nullptr;
  AdmobAdsManager* manager = nullptr;
  std::set<std::string> no_fill;

 private:
  std::size_t line_mark_ = 0;
  Events events_;
};

}  // namespace admanager_test
