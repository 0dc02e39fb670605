#include "game/ads/MediationHandler.h"

#include <string>
#include <utility>

#include "game/ads/static_enum_field.h"

namespace game {

void MediationHandler::showRewardedVideoAd(RewardUserDelegate callback) {
  if (IsRewardedInterstitialAdReady())
    ShowRewardedInterstitialAd(std::move(callback));
  else
    LoadRewardedInterstitial();
}

namespace {

using Status = AdLoadingStatus;

const std::pair<const char*, Status*> kStatuses[] = {
    {"iAdStatus", &MediationHandler::iAdStatus},
    {"iAdSet2Status", &MediationHandler::iAdSet2Status},
    {"iAdStatusStatic", &MediationHandler::iAdStatusStatic},
    {"smallBannerStatus", &MediationHandler::smallBannerStatus},
    {"smallAdaptiveBannerStatus", &MediationHandler::smallAdaptiveBannerStatus},
    {"smallSmartBannerStatus", &MediationHandler::smallSmartBannerStatus},
    {"mediumBannerStatus", &MediationHandler::mediumBannerStatus},
    {"vAdStatus", &MediationHandler::vAdStatus},
    {"rAdStatus", &MediationHandler::rAdStatus},
    {"riAdStatus", &MediationHandler::riAdStatus},
    {"aoAdStatus", &MediationHandler::aoAdStatus},
};

// The operations without arguments that buttons and scripts may call by name; they go
// through the interface, so they reach the manager's own versions.
const std::pair<const char*, void (MediationHandler::*)()> kOperations[] = {
    {"LoadSmallBanner", &MediationHandler::LoadSmallBanner},
    {"LoadMediumBanner", &MediationHandler::LoadMediumBanner},
    {"LoadSmallAdaptiveBanner", &MediationHandler::LoadSmallAdaptiveBanner},
    {"LoadInterstitial", &MediationHandler::LoadInterstitial},
    {"LoadInterstitial_Set2", &MediationHandler::LoadInterstitial_Set2},
    {"LoadStaticInterstitial", &MediationHandler::LoadStaticInterstitial},
    {"LoadVideo", &MediationHandler::LoadVideo},
    {"LoadRewardedVideo", &MediationHandler::LoadRewardedVideo},
    {"LoadRewardedInterstitial", &MediationHandler::LoadRewardedInterstitial},
    {"LoadAppOpenAd", &MediationHandler::LoadAppOpenAd},
    {"ShowInterstitial", &MediationHandler::ShowInterstitial},
    {"ShowInterstitial_Set2", &MediationHandler::ShowInterstitial_Set2},
    {"ShowStaticInterstitial", &MediationHandler::ShowStaticInterstitial},
    {"ShowVideo", &MediationHandler::ShowVideo},
    {"HideSmallBannerEvent", &MediationHandler::HideSmallBannerEvent},
    {"HideSmallAdaptiveBannerEvent", &MediationHandler::HideSmallAdaptiveBannerEvent},
    {"HideSmallSmartBannerEvent", &MediationHandler::HideSmallSmartBannerEvent},
    {"HideMediumBannerEvent", &MediationHandler::HideMediumBannerEvent},
    {"ShowAppOpenAd", &MediationHandler::ShowAppOpenAd},
    {"showLoading", &MediationHandler::showLoading},
    {"hideSmallBanner", &MediationHandler::hideSmallBanner},
    {"HideSmallAdaptiveBanner", &MediationHandler::HideSmallAdaptiveBanner},
    {"hideMediumBanner", &MediationHandler::hideMediumBanner},
};

}  // namespace

void MediationHandler::reflect(engine::TypeBuilder<MediationHandler>& t) {
  for (auto& [name, status] : kStatuses) add_static_enum_field<MediationHandler>(name, status, AdLoadingStatus_names());
  for (auto& [name, op] : kOperations) t.op(name, op);
}

}  // namespace game
