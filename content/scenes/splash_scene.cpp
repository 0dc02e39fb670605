// The start-up scene (build index 0): the ad manager's object and the first loading
// screen, which opens the main menu.
#include <string>

#include "content/scenes/scenes.h"
#include "content/scenes/widget_parts.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/FirebaseHandler.h"
#include "game/shell/Loading.h"
#include "game/shell/OrientaionSetter.h"
#include "game/shell/quality_set.h"

namespace content::scenes {
namespace {

// The bar moves Speed x time scale / 100 a frame: 100 / 120 fills it in 120 frames,
// two seconds at 60 frames per second.
constexpr float kSplashBarSpeed = 100.f / 120.f;

void add_loading_panel(engine::World& w) {
  engine::GameObject& canvas = w.create_object("Canvas");
  canvas.add_component<game::OrientaionSetter>().isLeftOriented = true;

  engine::GameObject& panel = w.create_object("LoadingPanel", &canvas);
  auto& background = panel.add_component<engine::Image>();
  background.set_sprite("loading_background");
  background.set_rect({0, 0, 1920, 1080});

  engine::Slider& slider = add_progress_bar(w, panel, "slider", {360, 900, 1200, 40});

  engine::GameObject& label = w.create_object("displayText", &panel);
  auto& text = label.add_component<engine::Text>();
  text.set_text("0%");
  text.font_size = 40;
  text.set_rect({860, 830, 200, 60});

  auto& loading = panel.add_component<game::Loading>();
  loading.Next_Scene = kMainMenu;
  loading.slider = slider;
  loading.displayText = text;
  loading.Speed = kSplashBarSpeed;
}

// Every unit id of one build: "<prefix>/<format>-<tier>". Production and test ids
// differ only in the prefix, so a log line tells at a glance which ones are in use.
game::AdmobId ad_unit_ids(const std::string& prefix) {
  auto id = [&](const char* format, const char* tier) { return prefix + "/" + format + "-" + tier; };
  game::AdmobId ids;
  ids.ADMOB_APP_ID = prefix + "~stuntworks";
  ids.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM = id("interstitial", "high");
  ids.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM = id("interstitial", "medium");
  ids.ADMOB_INTERTITIAL_AD_ID_LOW_ECPM = id("interstitial", "low");
  ids.ADMOB_INTERTITIAL_Set2_AD_ID_HIGH_ECPM = id("interstitial-set2", "high");
  ids.ADMOB_INTERTITIAL_Set2_AD_ID_MEDIUM_ECPM = id("interstitial-set2", "medium");
  ids.ADMOB_INTERTITIAL_Set2_AD_ID_LOW_ECPM = id("interstitial-set2", "low");
  ids.ADMOB_VIDEO_AD_ID_HIGH_ECPM = id("video", "high");
  ids.ADMOB_VIDEO_AD_ID_MEDIUM_ECPM = id("video", "medium");
  ids.ADMOB_VIDEO_AD_ID_LOW_ECPM = id("video", "low");
  ids.ADMOB_BANNER_AD_ID_HIGH__ECPM = id("banner", "high");
  ids.ADMOB_BANNER_AD_ID_MEDIUM__ECPM = id("banner", "medium");
  ids.ADMOB_BANNER_AD_ID_LOW__ECPM = id("banner", "low");
  ids.ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM = id("medium-banner", "high");
  ids.ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM = id("medium-banner", "medium");
  ids.ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM = id("medium-banner", "low");
  ids.ADMOB_REWARDED_AD_ID_High_ECPM = id("rewarded", "high");
  ids.ADMOB_REWARDED_AD_ID_Medium_ECPM = id("rewarded", "medium");
  ids.ADMOB_REWARDED_AD_ID_Low_ECPM = id("rewarded", "low");
  ids.ADMOB_REWARDED_INTERSTITIAL_AD_ID_High_ECPM = id("rewarded-interstitial", "high");
  ids.ADMOB_REWARDED_INTERSTITIAL_AD_ID_Medium_ECPM = id("rewarded-interstitial", "medium");
  ids.ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM = id("rewarded-interstitial", "low");
  ids.ADMOB_STATIC_INTERTITIAL_AD_ID_HIGH_ECPM = id("static-interstitial", "high");
  ids.ADMOB_STATIC_INTERTITIAL_AD_ID_MEDIUM_ECPM = id("static-interstitial", "medium");
  ids.ADMOB_STATIC_INTERTITIAL_AD_ID_LOW_ECPM = id("static-interstitial", "low");
  ids.ADMOB_APPOPEN_AD_ID_HIGH_ECPM = id("app-open", "high");
  ids.ADMOB_APPOPEN_AD_ID_MEDIUM_ECPM = id("app-open", "medium");
  ids.ADMOB_APPOPEN_AD_ID_LOW_ECPM = id("app-open", "low");
  return ids;
}

// The manager keeps its object across every later scene load. The analytics starter
// rides along under it, so a slow dependency check still opens the gate after the
// start-up scene is gone.
void add_ads_manager(engine::World& w) {
  engine::GameObject& root = w.create_object("AdsManager");
  auto& manager = root.add_component<game::AdmobAdsManager>();
  manager.ADS_Test = false;  // a shipping build serves the production ids
  manager.AndroidAdmob_ID = ad_unit_ids("ca-app-pub-prod");
  manager.TestAdmob_ID = ad_unit_ids("ca-app-pub-test");
  w.create_object("FirebaseHandler", &root).add_component<game::FirebaseHandler>();
}

// The quality report of the start-up: the scene hands it the device's memory sizes.
void add_quality_report(engine::World& w) {
  auto& quality = w.create_object("QualitySet").add_component<game::quality_set>();
  quality.lowestramsize = static_cast<float>(w.device().system_memory_mb());
  quality.graphicmemory = static_cast<float>(w.device().graphics_memory_mb());
}

}  // namespace

void build_splash(engine::World& w) {
  add_main_camera(w);
  add_ads_manager(w);
  add_loading_panel(w);
  add_quality_report(w);
}

}  // namespace content::scenes
