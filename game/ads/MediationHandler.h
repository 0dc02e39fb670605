#pragma once
// What the rest of the game sees of the ad manager. Placements and the garage call these
// operations on AdmobAdsManager::Instance; none reports failure: a format that is not
// ready, not loaded, switched off or offline is simply skipped.
//
// The operations keep the interface's slot order, so the table reads like the one the
// game was built against.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"
#include "game/ads/AdLoadingStatus.h"
#include "platform/ads/ad_types.h"

namespace game {

class MediationHandler : public engine::Behaviour {
 public:
  // Paid by the manager when the player earned a reward.
  using RewardUserDelegate = std::function<void()>;

  // One load state per format, shared by the whole run.
  static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus iAdSet2Status = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus iAdStatusStatic = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallAdaptiveBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallSmartBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus mediumBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus vAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus riAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus aoAdStatus = AdLoadingStatus::NotLoaded;

  virtual bool IsRewardedAdReady() = 0;
  virtual bool IsRewardedInterstitialAdReady() = 0;
  virtual bool IsMediumBannerReady() = 0;
  virtual bool IsSmallBannerReady() = 0;
  virtual bool IsSmallAdaptiveBannerReady() = 0;
  virtual bool IsSmallSmartBannerReady() = 0;
  virtual bool IsVideoAdReady() = 0;
  virtual bool IsInterstitialAdReady() = 0;
  virtual bool IsInterstitial_Set2AdReady() = 0;
  virtual bool IsStaticInterstitialAdReady() = 0;
  virtual void LoadSmallBanner() = 0;
  virtual void LoadMediumBanner() = 0;
  virtual void LoadSmallAdaptiveBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void LoadInterstitial_Set2() = 0;
  virtual void LoadStaticInterstitial() = 0;
  virtual void LoadVideo() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void LoadRewardedInterstitial() = 0;
  virtual void LoadAppOpenAd() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowInterstitial_Set2() = 0;
  virtual void ShowStaticInterstitial() = 0;
  virtual void ShowVideo() = 0;
  virtual void ShowSmallBanner(platform::AdPosition position) = 0;
  virtual void ShowSmallAdaptiveBanner(platform::AdPosition position) = 0;
  virtual void ShowSmallSmartBanner(platform::AdPosition position) = 0;
  virtual void ShowMediumBanner(platform::AdPosition position) = 0;
  virtual void HideSmallBannerEvent() = 0;
  virtual void HideSmallAdaptiveBannerEvent() = 0;
  virtual void HideSmallSmartBannerEvent() = 0;
  virtual void HideMediumBannerEvent() = 0;
  virtual void ShowRewardedVideo(RewardUserDelegate callback) = 0;
  virtual void ShowRewardedInterstitialAd(RewardUserDelegate callback) = 0;
  virtual void ShowAppOpenAd() = 0;
  virtual void showLoading() = 0;

  // Conveniences for callers: each is one operation above.
  void ShowSbanner(platform::AdPosition position) { ShowSmallBanner(position); }
  void showSAdaptiveBanner(platform::AdPosition position) { ShowSmallAdaptiveBanner(position); }
  void ShowMbanner(platform::AdPosition position) { ShowMediumBanner(position); }
  void hideSmallBanner() { HideSmallBannerEvent(); }
  void HideSmallAdaptiveBanner() { HideSmallAdaptiveBannerEvent(); }
  void hideMediumBanner() { HideMediumBannerEvent(); }
  // With no rewarded interstitial loaded this only asks for one; the callback is dropped.
  void showRewardedVideoAd(RewardUserDelegate callback);

  // How a scene binding or a QA script names a reward callback: the operation to call
  // when the reward is paid. The QA runner installs one that takes any component's
  // operation as scripts name it ("COMPONENT.OPERATION"); without one, the name is an
  // operation of this manager ("EventGiveReward"). "none" or nothing passes no callback.
  using CallbackByName = std::function<RewardUserDelegate(MediationHandler& asker, const std::string& name)>;
  static inline CallbackByName callback_by_name;
  RewardUserDelegate reward_callback_named(const std::string& name);

  static void reflect(engine::TypeBuilder<MediationHandler>& t);

 private:
  // Bindings and scripts pass a banner position by its number (top 0, bottom 1, top-left
  // 2, top-right 3, bottom-left 4, bottom-right 5, centre 6) and a reward callback by
  // name; these take them so and call the operations above. A number out of range is
  // written to the console and skipped.
  void show_small_banner_numbered(std::int32_t position);
  void show_small_adaptive_banner_numbered(std::int32_t position);
  void show_small_smart_banner_numbered(std::int32_t position);
  void show_medium_banner_numbered(std::int32_t position);
  void show_rewarded_video_named(std::string callback);
  void show_rewarded_interstitial_named(std::string callback);
  void show_rewarded_video_ad_named(std::string callback);
};

}  // namespace game
