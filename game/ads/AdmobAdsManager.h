#pragma once
// The game's ad mediation manager: the one MediationHandler. It lives on the start-up
// scene's "AdsManager" object, keeps itself across scene loads, and keeps every advert
// format loaded from three price tiers (High, Medium, Low): a request that finds no
// fill steps down a tier and asks again; a failure at Low or a close goes back to High.
//
// Threads: the SDK raises its events on its own thread. Every advert handler re-posts
// its work to the main loop; only the initialisation callback runs where the SDK
// delivers it (the frame waits meanwhile).
//
// Files: AdmobAdsManager_startup.cpp (creation, SDK start, consent, resume),
// AdmobAdsManager_interstitials.cpp (the waterfall and the set choice),
// AdmobAdsManager_rewarded.cpp (rewarded video), AdmobAdsManager_rewarded_interstitial.cpp,
// AdmobAdsManager_video.cpp (video interstitial), AdmobAdsManager_banners.cpp (small and
// medium banners), AdmobAdsManager_banner_upgrade.cpp (the small banner's upgrade),
// AdmobAdsManager_more_banners.cpp (adaptive and smart banners), AdmobAdsManager_app_open.cpp,
// AdmobAdsManager_reflect.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "game/ads/AdmobId.h"
#include "game/ads/BannerTexts.h"
#include "game/ads/FallbackEvent.h"
#include "game/ads/InterstitialSets.h"
#include "game/ads/MediationHandler.h"
#include "platform/ads/mobile_ads.h"

namespace game {

class AdmobAdsManager : public MediationHandler {
 public:
  // ---- the fallback event types: callbacks without arguments or result ----
  using Fallback = FallbackEvent<AdmobAdsManager>;
  using MediumECPM = Fallback;
  using LowECPM = Fallback;
  using MediumECPM_Set2 = Fallback;
  using LowECPM_Set2 = Fallback;
  using MediumECPMStatic = Fallback;
  using LowECPMStatic = Fallback;
  using VideoMediumECPM = Fallback;
  using VideoLowECPM = Fallback;
  using SmallBannerMediumEcpm = Fallback;
  using SmallBannerLowECPM = Fallback;
  using SmallAdaptiveBannerMediumECPM = Fallback;
  using SmallAdaptiveBannerLowECPM = Fallback;
  using SmallSmartBannerMediumECPM = Fallback;
  using SmallSmartBannerLowECPM = Fallback;
  using MediumBannerMediumECPM = Fallback;
  using MediumBannerLowECPM = Fallback;
  using RewardVideoMediumEcpm = Fallback;
  using RewardVideoLowEcpm = Fallback;
  using RewardInterstitialMediumEcpm = Fallback;
  using RewardInterstitialLowEcpm = Fallback;
  using AppOpenMediumECPM = Fallback;
  using AppOpenLowECPM = Fallback;

  // ---- shared state ----
  static inline engine::Ref<AdmobAdsManager> Instance;
  static inline RewardUserDelegate NotifyReward;
  static inline bool Check_Firebase = false;  // the analytics gate; opened by FirebaseHandler
  // Sends an analytics event past the gate when the device is reachable (FirebaseEvent.cpp).
  static void FirebaseEvent(const std::string& eventName);

  // ---- designer fields ----
  bool ADS_Test = false;
  AdmobId AndroidAdmob_ID;
  AdmobId TestAdmob_ID;
  AdmobId ADMOB_ID;  // the record every request uses, chosen at creation

  bool isAdmobInitialized = false;
  bool ForeGroundedAD = false;  // the next return to the foreground is one of our adverts closing
  bool canShowAppOpen = true;
  bool appopenHighECPMLoaded = false;
  bool appopenMediumECPMLoaded = false;
  bool appopenLowECPMLoaded = false;

  // ---- rewarded interstitial: which tiers hold a loaded advert ----
  bool rewardedInterstitialHighECPMLoaded = false;
  bool rewardedInterstitialMediumECPMLoaded = false;
  bool rewardedInterstitialLowECPMLoaded = false;

  // ---- banners: loaded and shown-once markers ----
  static inline bool isSmallBannerLoaded = false;
  static inline bool isMediumBannerLoaded = false;
  bool isSmallAdaptiveBannerLoaded = false;
  bool isSmallSmartBannerLoaded = false;
  static inline bool SmallBannerShowdOnce = false;
  static inline bool MediumBannerShowdOnce = false;

  // ---- the small banner's upgrade ----
  using CheckSMMediumEcpm = Fallback;
  static inline bool SM_High_Ecpm_Loaded = false, SM_Medium_Ecpm_Loaded = false, SM_LowEcpm_Loaded = false;
  static inline bool Check_SM_High_Ecpm = true, Check_SM_Medium_Ecpm = false, Check_SM_LowEcpm = false;
  static inline CheckSMMediumEcpm SM_MediumECPM;

  // ---- app-open advert ----
  // UTC seconds (the SDK's clock) at which the last advert of any tier finished
  // loading; unset until one has.
  std::optional<double> AppOpenAdloadTime;
  bool isShowingAppOpenAd = false;
  bool IsAppOpenAdAvailable() const;

  // ---- tier flags (High, Medium, Low) of every format ----
  static inline bool Interstitial_High = true, Interstitial_Medium = false, Interstitial_Low = false;
  static inline bool Interstitial_High_Set2 = true, Interstitial_Medium_Set2 = false, Interstitial_Low_Set2 = false;
  static inline bool StaticInterstitial_High = true, StaticInterstitial_Medium = false, StaticInterstitial_Low = false;
  static inline bool Video_High_Ecpm = true, Video_Medium_Ecpm = false, Video_Low_Ecpm = false;
  static inline bool SmallBanner_High_Ecpm = true, SmallBanner_Medium_Ecpm = false, SmallBanner_LowEcpm = false;
  static inline bool smallAdaptiveBanner_High_Ecpm = true, SmallAdaptiveBanner_Medium_Ecpm = false,
                     SmallAdaptiveBanner_Low_Ecpm = false;
  static inline bool SmallSmartBanner_High_Ecpm = true, SmallSmartBanner_Medium_Ecpm = false,
                     SmallSmartBanner_Low_Ecpm = false;
  static inline bool MediumBanner_High_Ecpm = true, MediumBanner_Medium_Ecpm = false, MediumBanner_Low_Ecpm = false;
  static inline bool RewardVideo_High_ECPM = true, RewardVideo_Medium_Ecpm = false, RewardVideo_Low_Ecpm = false;
  static inline bool RewardInterstitial_High_ECPM = true, RewardInterstitial_Medium_Ecpm = false,
                     RewardInterstitial_Low_Ecpm = false;
  static inline bool appOpen_High = true, appOpen_Medium = false, appOpen_Low = false;

  // ---- fallback events (to Medium, to Low) of every format ----
  static inline MediumECPM mediumECPM;
  static inline LowECPM lowEcpm;
  static inline MediumECPM_Set2 mediumECPM_Set2;
  static inline LowECPM_Set2 lowEcpm_Set2;
  static inline MediumECPMStatic mediumECPMStatic;
  static inline LowECPMStatic lowEcpmStatic;
  static inline VideoMediumECPM videomediumEcpm;
  static inline VideoLowECPM videoLowEcpm;
  static inline SmallBannerMediumEcpm SmallBannerMediumECPM;
  static inline SmallBannerLowECPM SmallBannerLowEcpm;
  static inline SmallAdaptiveBannerMediumECPM SmallAdaptivebannerMediumEcpm;
  static inline SmallAdaptiveBannerLowECPM SmallAdaptivebannerLowEcpm;
  static inline SmallSmartBannerMediumECPM SmallsmartBannermediumEcpm;
  static inline SmallSmartBannerLowECPM SmallsmartBannerLowEcpm;
  static inline MediumBannerMediumECPM MediumbannerMediumEcpm;
  static inline MediumBannerLowECPM MediumbannerLowEcpm;
  static inline RewardVideoMediumEcpm RewardVideoMediumECPM;
  static inline RewardVideoLowEcpm RewardVideoLowECPM;
  static inline RewardInterstitialMediumEcpm RewardInterstitialMediumECPM;
  static inline RewardInterstitialLowEcpm RewardInterstitialLowECPM;
  static inline AppOpenMediumECPM appOpenMediumECPM;
  static inline AppOpenLowECPM appOpenLowECPM;

  // ---- set comparison of the interstitials ----
  static inline std::int32_t LoadedInterstitialvalue = 0;  // 1 High, 2 Medium, 3 Low, 0 none
  static inline std::int32_t LoadedInterstitialvalue_Set2 = 0;
  static inline bool firstInerstitial_Set_priority = true;  // on a tie, Set1 is shown next

  // ---- advert objects (High, Medium, Low) ----
  std::shared_ptr<platform::InterstitialAd> interstitial, interstitial2, interstitial3;
  std::shared_ptr<platform::InterstitialAd> interstitial_Set2, interstitial2_Set2, interstitial3_Set2;
  std::shared_ptr<platform::InterstitialAd> interstitialStatic, interstitialStatic2, interstitialStatic3;
  std::shared_ptr<platform::InterstitialAd> videoAd, videoAd2, videoAd3;
  std::shared_ptr<platform::BannerView> SmallBanner_High_ECPM, SmallBanner_Medium_ECPM, SmallBanner_Low_ECPM;
  std::shared_ptr<platform::BannerView> SmallAdaptiveBannerhighEcpm, SmallAdaptiveBannerMediumEcpm,
      SmallAdaptiveBannerLowEcpm;
  std::shared_ptr<platform::BannerView> SmallSmartBannerHighEcpm, SmallSmartBannermediumEcpm,
      SmallSmartBannerLowEcpm;
  std::shared_ptr<platform::BannerView> MediumBannerHighEcpm, MediumBannerMediumEcpm, MediumBannerLowEcpm;
  std::shared_ptr<platform::RewardedAd> rewardBasedVideoHighEcpm, rewardBasedVideoMediumEcpm,
      rewardBasedVideoLowEcpm;
  std::shared_ptr<platform::RewardedInterstitialAd> rewardedInterstitialAdHighECPM,
      rewardedInterstitialAdMediumECPM, rewardedInterstitialAdLowECPM;
  std::shared_ptr<platform::AppOpenAd> appOpenAdHigh, appOpenAdMedium, appOpenAdLow;

  // ---- engine callbacks ----
  void awake() override;
  void start() override;
  void on_application_pause(bool paused) override;

  // ---- start-up ----
  void chk();
  void Init();
  void MediationAdapterConsent(const std::string& AdapterClassname);
  void CreateAdsObjects();

  // ---- MediationHandler ----
  bool IsRewardedAdReady() override;
  bool IsRewardedInterstitialAdReady() override;
  bool IsMediumBannerReady() override;
  bool IsSmallBannerReady() override;
  bool IsSmallAdaptiveBannerReady() override;
  bool IsSmallSmartBannerReady() override;
  bool IsVideoAdReady() override;
  bool IsInterstitialAdReady() override;
  bool IsInterstitial_Set2AdReady() override;
  bool IsStaticInterstitialAdReady() override;
  void LoadSmallBanner() override;
  void LoadMediumBanner() override;
  void LoadSmallAdaptiveBanner() override;
  void LoadInterstitial() override;
  void LoadInterstitial_Set2() override;
  void LoadStaticInterstitial() override;
  void LoadVideo() override;
  void LoadRewardedVideo() override;
  void LoadRewardedInterstitial() override;
  void LoadAppOpenAd() override;
  void ShowInterstitial() override;
  void ShowInterstitial_Set2() override;
  void ShowStaticInterstitial() override;
  void ShowVideo() override;
  void ShowSmallBanner(platform::AdPosition position) override;
  void ShowSmallAdaptiveBanner(platform::AdPosition position) override;
  void ShowSmallSmartBanner(platform::AdPosition position) override;
  void ShowMediumBanner(platform::AdPosition position) override;
  void HideSmallBannerEvent() override;
  void HideSmallAdaptiveBannerEvent() override;
  void HideSmallSmartBannerEvent() override;
  void HideMediumBannerEvent() override;
  void ShowRewardedVideo(RewardUserDelegate callback) override;
  void ShowRewardedInterstitialAd(RewardUserDelegate callback) override;
  void ShowAppOpenAd() override;
  void showLoading() override;

  // ---- outside the interface ----
  void CheckAndLoadSmallBanner();
  void DestroyMediumBannerEvent();
  void LoadSmallSmartBanner();
  void ShowInterstitial_Set1();
  void ShowRewardedVideoBtnEvent();  // for a button bound in the scene
  void EventGiveReward();
  void hideLoading();

  // Whether any view of a banner format is on screen now (for QA scripts and tests).
  bool banner_on_screen(BannerFormat format) const;

  static void reflect(engine::TypeBuilder<AdmobAdsManager>& t);

 private:
  platform::MobileAds* ads_sdk() const;
  bool reachable() const;
  void on_initialized(const platform::InitializationStatus& status);

  // The interstitial waterfall, one implementation for the three sets.
  bool interstitial_ready(InterstitialSet set);
  void request_interstitial(InterstitialSet set);
  void show_interstitial(InterstitialSet set);
  void attach_interstitial_handlers(InterstitialSet set, int tier,
                                    const std::shared_ptr<platform::InterstitialAd>& ad);
  void interstitial_loaded(InterstitialSet set, int tier);
  void interstitial_failed(InterstitialSet set, int tier, const std::string& error);
  void interstitial_opening(InterstitialSet set, int tier);
  void interstitial_closed(InterstitialSet set, int tier);
  void disarm_interstitial_fallback(InterstitialSet set, int tier);
  void request_both_interstitial_sets();

  // Which advert object each set's handlers are attached to, tier by tier: handlers go
  // on once per object, and a replaced object needs them again.
  std::array<std::array<std::weak_ptr<platform::InterstitialAd>, 3>, 3> interstitial_handlers_on_;

  // ---- rewarded video ----
  void request_rewarded(int tier);
  void attach_rewarded_handlers(int tier, const std::shared_ptr<platform::RewardedAd>& ad);
  void rewarded_loaded(int tier);
  void rewarded_failed(int tier, const std::string& error);
  void rewarded_opening(int tier);
  void rewarded_failed_to_show(int tier);
  void rewarded_earned(int tier, const std::weak_ptr<void>& advert);
  void rewarded_closed(int tier, const std::weak_ptr<void>& advert);
  void disarm_rewarded_fallback(int tier);
  std::array<std::weak_ptr<platform::RewardedAd>, 3> rewarded_handlers_on_;

  // ---- rewarded interstitial ----
  void rewarded_interstitial_answer(int tier, std::shared_ptr<platform::RewardedInterstitialAd> ad,
                                    const platform::AdError* error);
  void rewarded_interstitial_failed(int tier, const std::string& error);
  void rewarded_interstitial_presented(int tier);
  void rewarded_interstitial_failed_to_present(int tier);
  void rewarded_interstitial_paid(int tier);
  void rewarded_interstitial_dismissed(int tier, const std::weak_ptr<void>& advert);
  void disarm_rewarded_interstitial_fallback(int tier);

  // The reward a shown advert owes: paid once, to the callback of the show that put it
  // on screen, whichever of the SDK's reward and close events comes first.
  struct OwedReward {
    RewardUserDelegate pay;
    std::weak_ptr<void> advert;  // the advert shown, to tell its events from others'
  };
  static void owe_reward(std::optional<OwedReward>& owed, const std::shared_ptr<void>& advert);
  static bool pay_owed_reward(std::optional<OwedReward>& owed, const std::weak_ptr<void>& advert);
  static bool owed_by(const std::optional<OwedReward>& owed, const std::weak_ptr<void>& advert);
  std::optional<OwedReward> rewarded_owed_;
  std::optional<OwedReward> rewarded_interstitial_owed_;

  // ---- video interstitial ----
  void attach_video_handlers(int tier, const std::shared_ptr<platform::InterstitialAd>& ad);
  void video_loaded(int tier);
  void video_failed(int tier, const std::string& error);
  void video_opening(int tier);
  void video_closed(int tier);
  void disarm_video_fallback(int tier);
  std::array<std::weak_ptr<platform::InterstitialAd>, 3> video_handlers_on_;

  // ---- banners ----
  // What a banner view's events run on the main loop: each takes the view's tier.
  struct BannerHandlers {
    void (AdmobAdsManager::*loaded)(int);
    void (AdmobAdsManager::*failed)(int, const std::string&);
    void (AdmobAdsManager::*opening)(int);
    void (AdmobAdsManager::*closed)(int);
    void (AdmobAdsManager::*paid)(int);
  };
  std::shared_ptr<platform::BannerView> make_banner(BannerFormat format, int tier);
  static void start_banner_load(const std::shared_ptr<platform::BannerView>& view);
  void attach_banner_handlers(const std::shared_ptr<platform::BannerView>& view, int tier, const BannerHandlers& h);
  void hide_banner_views(BannerFormat format);
  void small_banner_loaded(int tier);
  void small_banner_failed(int tier, const std::string& error);
  void small_banner_opening(int tier);
  void small_banner_closed(int tier);
  void disarm_small_banner_fallbacks(int tier, bool on_load);
  void medium_banner_loaded(int tier);
  void medium_banner_failed(int tier, const std::string& error);
  void medium_banner_opening(int tier);
  void medium_banner_closed(int tier);
  void disarm_medium_banner_fallback(int tier);
  void upgrade_attempt(int tier);
  void upgrade_loaded(int tier);
  void upgrade_failed(int tier, const std::string& error);
  void request_more_banner(bool smart);
  void more_banner_loaded(bool smart, int tier);
  void more_banner_failed(bool smart, int tier, const std::string& error);
  void more_banner_step(bool smart, int tier, BannerStep what);
  void adaptive_banner_loaded(int tier);
  void adaptive_banner_failed(int tier, const std::string& error);
  void adaptive_banner_opening(int tier);
  void adaptive_banner_closed(int tier);
  void adaptive_banner_clicked(int tier);
  void smart_banner_loaded(int tier);
  void smart_banner_failed(int tier, const std::string& error);
  void smart_banner_opening(int tier);
  void smart_banner_closed(int tier);
  void smart_banner_clicked(int tier);
  void show_more_banner(bool smart, platform::AdPosition position);

  // ---- app-open advert ----
  void app_open_answer(int tier, std::shared_ptr<platform::AppOpenAd> ad, const platform::AdError* error);
  void attach_app_open_handlers(int tier, const std::shared_ptr<platform::AppOpenAd>& ad);
  std::array<std::weak_ptr<platform::AppOpenAd>, 3> app_open_handlers_on_;
  void app_open_loaded(int tier);
  void app_open_failed(int tier, const std::string& error);
  void app_open_presented(int tier);
  void app_open_dismissed(int tier);
  void app_open_failed_to_present(int tier, const std::string& message);
  void disarm_app_open_fallback(int tier);
  bool app_open_allowed() const;

  // For handlers on the SDK's thread: hands `step` to the main loop at the next frame,
  // where it runs if the manager is still there.
  static void post(platform::MobileAds* sdk, const engine::Ref<AdmobAdsManager>& self,
                   std::function<void(AdmobAdsManager&)> step);
  // The fallbacks of the formats whose High request also disarms the step to Low, and
  // whose Medium request disarms the step to Medium: the rewarded formats and the
  // app-open advert. A Low request touches neither.
  void arm_for_request(int tier, Fallback& to_medium, Fallback& to_low, void (AdmobAdsManager::*load)());
  // A load completion without an advert: the line now, `failed(tier, text)` on the main
  // loop. False when the load filled.
  bool completion_failed(bool filled, const platform::AdError* error, int tier,
                         void (AdmobAdsManager::*failed)(int, const std::string&));

  bool reported_missing_sdk_ = false;
};

}  // namespace game
