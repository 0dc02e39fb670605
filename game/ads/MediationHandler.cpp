/*
 * Turns calls made by name, with plain numbers and strings as arguments, into the typed ad
 * operations. A banner position goes through position_of and a callback name through
 * reward_callback_named before the matching show operation runs; operations without arguments are
 * bound directly. The load states are static, so a value set by name is seen through each
 * instance. A callback_by_name resolver has to be installed before the named show call that needs
 * it, because the choice between it and the registry is made during that call.
 */
#include "game/ads/MediationHandler.h"

#include <string>
#include <utility>

#include "engine/log/console.h"
#include "game/ads/static_enum_field.h"

namespace game {

// Works on the rewarded interstitial, not on the format behind ShowRewardedVideo. The load request
// is not given the callback, so a caller that found nothing ready must call again with it once the
// ad has loaded.
void MediationHandler::showRewardedVideoAd(RewardUserDelegate callback) {
  if (IsRewardedInterstitialAdReady())
    ShowRewardedInterstitialAd(std::move(callback));
  else
    LoadRewardedInterstitial();
}

// Does not check that the name exists. In the fallback case an unknown name still gives a callable
// delegate, and the mistake shows up as a console warning only when that delegate runs.
MediationHandler::RewardUserDelegate MediationHandler::reward_callback_named(const std::string& name) {
  // nullptr becomes an empty std::function. Calling one throws std::bad_function_call, so whoever
  // pays the reward has to test it first.
  if (name.empty() || name == "none") return nullptr;
  // An installed resolver takes over completely: its result is returned as it is, even if empty,
  // and the registry below is not tried.
  if (callback_by_name) return callback_by_name(*this, name);
  // One of our own operations, held weakly like every callback the manager keeps.
  engine::Ref<MediationHandler> self(*this);
  // The name is captured by value because the parameter is a reference that may be gone when the
  // reward is paid. If the manager itself is gone by then, self.get() gives null and nothing
  // happens.
  return [self, name] {
    if (MediationHandler* m = self.get()) {
      // The operation is looked up at payment time, and a non-empty result is the error text.
      std::string error = engine::Registry::global().call(*m, name);
      if (!error.empty()) engine::console().warning("GG >> Admob: reward callback " + name + ": " + error);
    }
  };
}

namespace {

using Status = AdLoadingStatus;

// Positions run from top (0) to centre (6).
bool position_of(std::int32_t n, platform::AdPosition& out) {
  // The range is tested on the integer, before the cast, so no enumerator outside the known ones
  // is made: 6 passes as Center, while -1 and 7 are refused. On refusal out is left unset and must
  // not be read.
  if (n < 0 || n > static_cast<std::int32_t>(platform::AdPosition::Center)) {
    engine::console().warning("GG >> Admob: no banner position " + std::to_string(n) + " (0 to 6)");
    return false;
  }
  out = static_cast<platform::AdPosition>(n);
  return true;
}

// Each entry holds the address of the static itself, so a read or write by name reaches the same
// variable that C++ code uses. A new load state has to be listed here to be visible by name.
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

// p starts uninitialised and is read only after position_of has returned true. With 1 the banner
// is shown at the bottom; with 7 the call ends after the warning.
void MediationHandler::show_small_banner_numbered(std::int32_t n) {
  if (platform::AdPosition p; position_of(n, p)) ShowSmallBanner(p);
}
void MediationHandler::show_small_adaptive_banner_numbered(std::int32_t n) {
  if (platform::AdPosition p; position_of(n, p)) ShowSmallAdaptiveBanner(p);
}
void MediationHandler::show_small_smart_banner_numbered(std::int32_t n) {
  if (platform::AdPosition p; position_of(n, p)) ShowSmallSmartBanner(p);
}
void MediationHandler::show_medium_banner_numbered(std::int32_t n) {
  if (platform::AdPosition p; position_of(n, p)) ShowMediumBanner(p);
}
// The name is resolved before the show call, whether or not an ad is ready.
void MediationHandler::show_rewarded_video_named(std::string callback) {
  ShowRewardedVideo(reward_callback_named(callback));
}
void MediationHandler::show_rewarded_interstitial_named(std::string callback) {
  ShowRewardedInterstitialAd(reward_callback_named(callback));
}
// Goes through showRewardedVideoAd, so unlike the two methods above it asks for a load when
// nothing is ready.
void MediationHandler::show_rewarded_video_ad_named(std::string callback) {
  showRewardedVideoAd(reward_callback_named(callback));
}

void MediationHandler::reflect(engine::TypeBuilder<MediationHandler>& t) {
  // Each field remembers the value its state has at this moment and returns to it on reset, so
  // registration should come before the first load changes a state.
  for (auto& [name, status] : kStatuses) add_static_enum_field<MediationHandler>(name, status, AdLoadingStatus_names());
  for (auto& [name, op] : kOperations) t.op(name, op);
  // Short and long names share one wrapper, just as the inline conveniences in the class forward
  // to the same operation.
  t.op("ShowSmallBanner", &MediationHandler::show_small_banner_numbered)
      .op("ShowSbanner", &MediationHandler::show_small_banner_numbered)
      .op("ShowSmallAdaptiveBanner", &MediationHandler::show_small_adaptive_banner_numbered)
      .op("showSAdaptiveBanner", &MediationHandler::show_small_adaptive_banner_numbered)
      .op("ShowSmallSmartBanner", &MediationHandler::show_small_smart_banner_numbered)
      .op("ShowMediumBanner", &MediationHandler::show_medium_banner_numbered)
      .op("ShowMbanner", &MediationHandler::show_medium_banner_numbered)
      .op("ShowRewardedVideo", &MediationHandler::show_rewarded_video_named)
      .op("ShowRewardedInterstitialAd", &MediationHandler::show_rewarded_interstitial_named)
      .op("showRewardedVideoAd", &MediationHandler::show_rewarded_video_ad_named);
}

}  // namespace game
