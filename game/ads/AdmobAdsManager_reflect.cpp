// What QA scripts, delayed calls and the debug inspector see of the manager. The
// interface's operations and the load states are registered on MediationHandler.
#include <utility>

#include "game/ads/AdmobAdsManager.h"

namespace game {
namespace {

using Manager = AdmobAdsManager;

// Publishes the advert manager's state and calls by name. Three tables pair a name with a pointer
// to a static flag, to a flag of one instance, or to a call without arguments, and reflect() walks
// them to fill the type builder. What does not fit a table is registered there by hand. The tables
// hold addresses, not copies of values, so they stay valid while the load and show code moves the
// flags.
const std::pair<const char*, bool*> kStaticFlags[] = {
    {"Check_Firebase", &Manager::Check_Firebase},
    {"Interstitial_High", &Manager::Interstitial_High},
    {"Interstitial_Medium", &Manager::Interstitial_Medium},
    {"Interstitial_Low", &Manager::Interstitial_Low},
    {"Interstitial_High_Set2", &Manager::Interstitial_High_Set2},
    {"Interstitial_Medium_Set2", &Manager::Interstitial_Medium_Set2},
    {"Interstitial_Low_Set2", &Manager::Interstitial_Low_Set2},
    {"StaticInterstitial_High", &Manager::StaticInterstitial_High},
    {"StaticInterstitial_Medium", &Manager::StaticInterstitial_Medium},
    {"StaticInterstitial_Low", &Manager::StaticInterstitial_Low},
    {"Video_High_Ecpm", &Manager::Video_High_Ecpm},
    {"Video_Medium_Ecpm", &Manager::Video_Medium_Ecpm},
    {"Video_Low_Ecpm", &Manager::Video_Low_Ecpm},
    {"SmallBanner_High_Ecpm", &Manager::SmallBanner_High_Ecpm},
    {"SmallBanner_Medium_Ecpm", &Manager::SmallBanner_Medium_Ecpm},
    {"SmallBanner_LowEcpm", &Manager::SmallBanner_LowEcpm},
    {"smallAdaptiveBanner_High_Ecpm", &Manager::smallAdaptiveBanner_High_Ecpm},
    {"SmallAdaptiveBanner_Medium_Ecpm", &Manager::SmallAdaptiveBanner_Medium_Ecpm},
    {"SmallAdaptiveBanner_Low_Ecpm", &Manager::SmallAdaptiveBanner_Low_Ecpm},
    {"SmallSmartBanner_High_Ecpm", &Manager::SmallSmartBanner_High_Ecpm},
    {"SmallSmartBanner_Medium_Ecpm", &Manager::SmallSmartBanner_Medium_Ecpm},
    {"SmallSmartBanner_Low_Ecpm", &Manager::SmallSmartBanner_Low_Ecpm},
    {"MediumBanner_High_Ecpm", &Manager::MediumBanner_High_Ecpm},
    {"MediumBanner_Medium_Ecpm", &Manager::MediumBanner_Medium_Ecpm},
    {"MediumBanner_Low_Ecpm", &Manager::MediumBanner_Low_Ecpm},
    {"RewardVideo_High_ECPM", &Manager::RewardVideo_High_ECPM},
    {"RewardVideo_Medium_Ecpm", &Manager::RewardVideo_Medium_Ecpm},
    {"RewardVideo_Low_Ecpm", &Manager::RewardVideo_Low_Ecpm},
    {"RewardInterstitial_High_ECPM", &Manager::RewardInterstitial_High_ECPM},
    {"RewardInterstitial_Medium_Ecpm", &Manager::RewardInterstitial_Medium_Ecpm},
    {"RewardInterstitial_Low_Ecpm", &Manager::RewardInterstitial_Low_Ecpm},
    {"appOpen_High", &Manager::appOpen_High},
    {"appOpen_Medium", &Manager::appOpen_Medium},
    {"appOpen_Low", &Manager::appOpen_Low},
    {"firstInerstitial_Set_priority", &Manager::firstInerstitial_Set_priority},
    {"isSmallBannerLoaded", &Manager::isSmallBannerLoaded},
    {"isMediumBannerLoaded", &Manager::isMediumBannerLoaded},
    {"SmallBannerShowdOnce", &Manager::SmallBannerShowdOnce},
    {"MediumBannerShowdOnce", &Manager::MediumBannerShowdOnce},
    {"SM_High_Ecpm_Loaded", &Manager::SM_High_Ecpm_Loaded},
    {"SM_Medium_Ecpm_Loaded", &Manager::SM_Medium_Ecpm_Loaded},
    {"SM_LowEcpm_Loaded", &Manager::SM_LowEcpm_Loaded},
    {"Check_SM_High_Ecpm", &Manager::Check_SM_High_Ecpm},
    {"Check_SM_Medium_Ecpm", &Manager::Check_SM_Medium_Ecpm},
    {"Check_SM_LowEcpm", &Manager::Check_SM_LowEcpm},
};

// These are pointers to members, not addresses: the flags exist once per manager, so an object is
// needed before one can be read. Some steer the code directly. LoadRewardedVideo() and LoadVideo()
// return early while isAdmobInitialized is false, and a change of ADS_Test reaches ADMOB_ID when
// chk() next runs.
const std::pair<const char*, bool Manager::*> kFlags[] = {
    {"ADS_Test", &Manager::ADS_Test},
    {"isAdmobInitialized", &Manager::isAdmobInitialized},
    {"ForeGroundedAD", &Manager::ForeGroundedAD},
    {"canShowAppOpen", &Manager::canShowAppOpen},
    {"appopenHighECPMLoaded", &Manager::appopenHighECPMLoaded},
    {"appopenMediumECPMLoaded", &Manager::appopenMediumECPMLoaded},
    {"appopenLowECPMLoaded", &Manager::appopenLowECPMLoaded},
    {"rewardedInterstitialHighECPMLoaded", &Manager::rewardedInterstitialHighECPMLoaded},
    {"rewardedInterstitialMediumECPMLoaded", &Manager::rewardedInterstitialMediumECPMLoaded},
    {"rewardedInterstitialLowECPMLoaded", &Manager::rewardedInterstitialLowECPMLoaded},
    {"isSmallAdaptiveBannerLoaded", &Manager::isSmallAdaptiveBannerLoaded},
    {"isSmallSmartBannerLoaded", &Manager::isSmallSmartBannerLoaded},
    {"isShowingAppOpenAd", &Manager::isShowingAppOpenAd},
};

// The pointer type admits only calls with no arguments and no result. ShowRewardedVideoBtnEvent
// fits because it supplies the callback that ShowRewardedVideo() asks for. After a change of
// ADS_Test, run chk before CreateAdsObjects: advert objects are built with the unit ids that
// ADMOB_ID holds at that moment.
const std::pair<const char*, void (Manager::*)()> kOperations[] = {
    {"chk", &Manager::chk},
    {"Init", &Manager::Init},
    {"CreateAdsObjects", &Manager::CreateAdsObjects},
    {"CheckAndLoadSmallBanner", &Manager::CheckAndLoadSmallBanner},
    {"DestroyMediumBannerEvent", &Manager::DestroyMediumBannerEvent},
    {"LoadSmallSmartBanner", &Manager::LoadSmallSmartBanner},
    {"ShowInterstitial_Set1", &Manager::ShowInterstitial_Set1},
    {"ShowRewardedVideoBtnEvent", &Manager::ShowRewardedVideoBtnEvent},
    {"EventGiveReward", &Manager::EventGiveReward},
    {"hideLoading", &Manager::hideLoading},
};

}  // namespace

void AdmobAdsManager::reflect(engine::TypeBuilder<AdmobAdsManager>& t) {
  // Instance is filled in by awake(), so the manager has to be awake before a lookup through it
  // can find one.
  t.base<MediationHandler>().instance("Instance", &Manager::Instance);
  // The names are plain strings. Renaming a member does not rename its entry, and changing a
  // string breaks whatever looks the flag up by the old one.
  for (auto& [name, flag] : kStaticFlags) t.static_field(name, flag);
  t.static_field("LoadedInterstitialvalue", &Manager::LoadedInterstitialvalue)
      .static_field("LoadedInterstitialvalue_Set2", &Manager::LoadedInterstitialvalue_Set2);
  for (auto& [name, flag] : kFlags) t.field(name, flag);
  for (auto& [name, op] : kOperations) t.op(name, op);
  // This call takes the adapter's name as a string, so its pointer does not match the type of
  // kOperations and it needs its own line.
  t.op("MediationAdapterConsent", &Manager::MediationAdapterConsent);
}

}  // namespace game
