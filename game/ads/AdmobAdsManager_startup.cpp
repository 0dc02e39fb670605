// Creation, the SDK's start, adapter consent, the advert objects, and what the manager
// does when the app comes back to the foreground.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobGA_Helper.h"
#include "game/ads/Logging.h"

namespace game {

platform::MobileAds* AdmobAdsManager::ads_sdk() const { return world().service<platform::MobileAds>(); }

bool AdmobAdsManager::reachable() const { return world().device().reachability() != engine::Reachability::None; }

void AdmobAdsManager::awake() {
  Instance = engine::Ref<AdmobAdsManager>(*this);
  world().dont_destroy_on_load(game_object());
  // The threshold is 1200 MB although the lines say 1024; both branches serve adverts.
  if (world().device().system_memory_mb() <= 1200) {
    Logging::Log("GG >> System Memory is less than or equal to 1024, Not Showing Ads");
  } else {
    Logging::Log("GG >> System Memory is greater than 1024, Showing Ads");
    auto at_high = [](bool& high, bool& medium, bool& low) { high = true, medium = false, low = false; };
    at_high(Interstitial_High, Interstitial_Medium, Interstitial_Low);
    at_high(SmallBanner_High_Ecpm, SmallBanner_Medium_Ecpm, SmallBanner_LowEcpm);
    at_high(MediumBanner_High_Ecpm, MediumBanner_Medium_Ecpm, MediumBanner_Low_Ecpm);
    at_high(RewardVideo_High_ECPM, RewardVideo_Medium_Ecpm, RewardVideo_Low_Ecpm);
  }
  chk();
}

void AdmobAdsManager::chk() { ADMOB_ID = ADS_Test ? TestAdmob_ID : AndroidAdmob_ID; }

void AdmobAdsManager::start() { Init(); }

void AdmobAdsManager::Init() {
  platform::MobileAds* sdk = ads_sdk();
  if (!sdk) {
    // A world without the ads SDK (a tool, a test): the manager stays idle.
    if (!reported_missing_sdk_) engine::console().warning("GG >> Admob: no mobile ads SDK, adverts are off");
    reported_missing_sdk_ = true;
    return;
  }
  AdmobGA_Helper::GA_Log(AdmobGAEvents::Initializing);
  engine::Ref<AdmobAdsManager> self(*this);
  // Runs on the SDK's thread while the frame waits for it; the first requests go out
  // from here.
  sdk->initialize([self](const platform::InitializationStatus& status) {
    if (AdmobAdsManager* m = self.get()) m->on_initialized(status);
  });
}

void AdmobAdsManager::on_initialized(const platform::InitializationStatus& status) {
  Logging::Log("GG >> Admob:Initialized");
  AdmobGA_Helper::GA_Log(AdmobGAEvents::Initialized);
  for (const auto& [name, adapter] : status.adapters) {
    if (adapter.state == platform::AdapterState::NotReady) {
      Logging::Log("GG >> Adapter: " + adapter.description + " not ready.Name=" + name);
      AdmobGA_Helper::GA_Log(AdmobGAEvents::AdaptersNotInitialized);
    } else {
      Logging::Log("GG >> Adapter: " + name + " is initialized.");
      MediationAdapterConsent(name);
    }
  }
}

void AdmobAdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
  if (AdapterClassname.find("Applovin") != std::string::npos) {
    if (platform::MobileAds* sdk = ads_sdk()) sdk->set_partner_consent("Applovin", true);
  }
  // The SDK's own entry: adverts may be served from now on.
  if (AdapterClassname.find("MobileAds") != std::string::npos) {
    Logging::Log("GG >> Admob consent is send");
    isAdmobInitialized = true;
    CreateAdsObjects();
    LoadInterstitial();
    LoadSmallBanner();
    LoadMediumBanner();
    LoadRewardedVideo();
  }
}

void AdmobAdsManager::CreateAdsObjects() {
  platform::MobileAds* sdk = ads_sdk();
  if (!sdk) return;
  auto make = [sdk](const std::string& unit) { return std::make_shared<platform::InterstitialAd>(*sdk, unit); };
  interstitial = make(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM);
  interstitial2 = make(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM);
  interstitial3 = make(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_LOW_ECPM);
  interstitialStatic = make(ADMOB_ID.ADMOB_STATIC_INTERTITIAL_AD_ID_HIGH_ECPM);
  interstitialStatic2 = make(ADMOB_ID.ADMOB_STATIC_INTERTITIAL_AD_ID_MEDIUM_ECPM);
  interstitialStatic3 = make(ADMOB_ID.ADMOB_STATIC_INTERTITIAL_AD_ID_LOW_ECPM);
  interstitial_Set2 = make(ADMOB_ID.ADMOB_INTERTITIAL_Set2_AD_ID_HIGH_ECPM);
  interstitial2_Set2 = make(ADMOB_ID.ADMOB_INTERTITIAL_Set2_AD_ID_MEDIUM_ECPM);
  interstitial3_Set2 = make(ADMOB_ID.ADMOB_INTERTITIAL_Set2_AD_ID_LOW_ECPM);
  rewardBasedVideoHighEcpm = std::make_shared<platform::RewardedAd>(*sdk, ADMOB_ID.ADMOB_REWARDED_AD_ID_High_ECPM);
  rewardBasedVideoMediumEcpm =
      std::make_shared<platform::RewardedAd>(*sdk, ADMOB_ID.ADMOB_REWARDED_AD_ID_Medium_ECPM);
  rewardBasedVideoLowEcpm = std::make_shared<platform::RewardedAd>(*sdk, ADMOB_ID.ADMOB_REWARDED_AD_ID_Low_ECPM);
  // The video interstitial would otherwise get its objects only from its own close,
  // which never comes: they are made here with the others.
  videoAd = make(ADMOB_ID.ADMOB_VIDEO_AD_ID_HIGH_ECPM);
  videoAd2 = make(ADMOB_ID.ADMOB_VIDEO_AD_ID_MEDIUM_ECPM);
  videoAd3 = make(ADMOB_ID.ADMOB_VIDEO_AD_ID_LOW_ECPM);
}

void AdmobAdsManager::on_application_pause(bool paused) {
  if (paused) return;
  if (world().active_scene().build_index() == 0) return;
  if (ForeGroundedAD) {
    // Back from a full-screen advert we showed ourselves.
    ForeGroundedAD = false;
    return;
  }
  if (appopenHighECPMLoaded || appopenMediumECPMLoaded || appopenLowECPMLoaded) {
    hideSmallBanner();
    hideMediumBanner();
  }
}

}  // namespace game
