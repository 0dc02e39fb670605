// The app-open advert: a full-screen advert for the moment the player comes back to the
// game. It is allowed only while the stored integer "canShowAppOpen" is set (nothing in
// the game sets it yet), a loaded advert counts as fresh for 4 hours, and its show
// handlers act where the SDK delivers them.
#include <string>

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/shell/Constantss.h"

namespace game {
namespace {

using Manager = AdmobAdsManager;
using E = AdmobGAEvents;
using AdSlot = std::shared_ptr<platform::AppOpenAd> Manager::*;

constexpr double kFreshHours = 4.0;

const TierFlags kFlags = {&Manager::appOpen_High, &Manager::appOpen_Medium, &Manager::appOpen_Low};
const std::array<AdSlot, 3> kObjects = {&Manager::appOpenAdHigh, &Manager::appOpenAdMedium, &Manager::appOpenAdLow};
const std::array<bool Manager::*, 3> kLoaded = {&Manager::appopenHighECPMLoaded, &Manager::appopenMediumECPMLoaded,
                                                &Manager::appopenLowECPMLoaded};
const std::array<std::string AdmobId::*, 3> kUnits = {&AdmobId::ADMOB_APPOPEN_AD_ID_HIGH_ECPM,
                                                      &AdmobId::ADMOB_APPOPEN_AD_ID_MEDIUM_ECPM,
                                                      &AdmobId::ADMOB_APPOPEN_AD_ID_LOW_ECPM};

struct TierEvents {
  E load_request, loaded, no_inventory, show_call, displayed, closed;
};
const std::array<TierEvents, 3> kEvents = {{
    {E::LoadAppOpenHighAd, E::AppOpenAdLoadedHigh, E::AppOpenAdNoInventoryHigh, E::ShowAppOpenAdHigh,
     E::AppOpenAdDisplayedHigh, E::AppOpenAdClosed_High_ECPM},
    {E::LoadAppOpenMediumAd, E::AppOpenAdLoadedMedium, E::AppOpenAdNoInventoryMedium, E::ShowAppOpenAdMedium,
     E::AppOpenAdDisplayedMedium, E::AppOpenAdClosed_Medium_ECPM},
    {E::LoadAppOpenLowAd, E::AppOpenAdLoadedLow, E::AppOpenAdNoInventorylow, E::ShowAppOpenAdLow,
     E::AppOpenAdDisplayedLow, E::AppOpenAdClosed_Low_ECPM},
}};

const TierEvents& events(int tier) { return kEvents[tier_index(tier)]; }

std::string aoad(const char* stage, int tier) {
  return std::string("GG >> Admob:aoad:") + stage + "_" + tier_letter(tier) + "_Ecpm";
}

// The scenes of play (build indices 2 to 5) put their own banners up.
bool shows_small_banner_after(int build_index) { return build_index < 2 || build_index > 5; }

}  // namespace

bool AdmobAdsManager::app_open_allowed() const {
  return canShowAppOpen && world().prefs().get_int("canShowAppOpen") != 0;
}

bool AdmobAdsManager::IsAppOpenAdAvailable() const {
  int tier = current_tier(kFlags);
  if (tier < 0) return appOpenAdLow != nullptr;
  if (!(this->*kObjects[tier_index(tier)])) return false;
  platform::MobileAds* sdk = ads_sdk();
  if (!sdk || !AppOpenAdloadTime) return false;
  return (sdk->utc_now() - *AppOpenAdloadTime) / 3600.0 < kFreshHours;
}

void AdmobAdsManager::LoadAppOpenAd() {
  platform::MobileAds* sdk = ads_sdk();
  if (!sdk || !isAdmobInitialized || IsAppOpenAdAvailable() || aoAdStatus == AdLoadingStatus::Loading ||
      Constantss::adsRemoteConfigStatus == "0" || !app_open_allowed()) {
    Logging::Log("Returning from loading app open ad");
    return;
  }
  if (!reachable()) return;
  engine::Ref<AdmobAdsManager> self(*this);
  // The tiers are looked at one after the other; only one flag is set. The state is
  // not set to Loading: a second call asks again.
  for (int tier = kHighTier; tier <= kLowTier; ++tier) {
    if (!tier_flag(kFlags, tier)) continue;
    arm_for_request(tier, appOpenMediumECPM, appOpenLowECPM, &Manager::LoadAppOpenAd);
    Logging::Log(aoad("LoadRequest", tier));
    report(events(tier).load_request);
    platform::AppOpenAd::load(*sdk, ADMOB_ID.*kUnits[tier_index(tier)], true, platform::AdRequest{},
                              [self, tier](std::shared_ptr<platform::AppOpenAd> ad, const platform::AdError* error) {
                                if (AdmobAdsManager* m = self.get()) m->app_open_answer(tier, std::move(ad), error);
                              });
  }
}

// Runs where the SDK delivers it: the advert and its load time are kept at once, the
// rest waits for the main loop.
void AdmobAdsManager::app_open_answer(int tier, std::shared_ptr<platform::AppOpenAd> ad,
                                      const platform::AdError* error) {
  if (completion_failed(ad != nullptr, error, tier, &Manager::app_open_failed)) return;
  platform::MobileAds* sdk = ads_sdk();
  engine::Ref<AdmobAdsManager> self(*this);
  post(sdk, self, [tier](Manager& m) { m.app_open_loaded(tier); });
  this->*kObjects[tier_index(tier)] = std::move(ad);
  if (sdk) AppOpenAdloadTime = sdk->utc_now();
}

void AdmobAdsManager::disarm_app_open_fallback(int tier) {
  if (tier == kHighTier) appOpenMediumECPM.unsubscribe(*this, &Manager::LoadAppOpenAd);
  if (tier == kMediumTier) appOpenLowECPM.unsubscribe(*this, &Manager::LoadAppOpenAd);
}

void AdmobAdsManager::app_open_loaded(int tier) {
  if (!tier_flag(kFlags, tier)) return;
  aoAdStatus = AdLoadingStatus::Loaded;
  Logging::Log(aoad("Loaded", tier));
  report(events(tier).loaded);
  disarm_app_open_fallback(tier);
  this->*kLoaded[tier_index(tier)] = true;
  set_tier(kFlags, tier);
}

// Whatever the flags: the answer is to the request that is out.
void AdmobAdsManager::app_open_failed(int tier, const std::string& error) {
  aoAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log(aoad("NoInventory", tier) + " :: " + error);
  report(events(tier).no_inventory);
  if (tier == kLowTier) {
    set_tier(kFlags, kHighTier);
    return;
  }
  set_tier(kFlags, tier + 1);
  Fallback& next = tier == kHighTier ? appOpenMediumECPM : appOpenLowECPM;
  if (next.armed()) next.fire();
}

void AdmobAdsManager::ShowAppOpenAd() {
  if (!isAdmobInitialized || !reachable() || isShowingAppOpenAd || !app_open_allowed()) return;
  // The first tier that is both current and loaded; the advert's age is not asked here.
  int tier = -1;
  for (int t = kHighTier; t <= kLowTier && tier < 0; ++t)
    if (tier_flag(kFlags, t) && this->*kLoaded[tier_index(t)]) tier = t;
  if (tier < 0) return;
  Logging::Log(aoad("ShowCall", tier));
  report(events(tier).show_call);
  // A tier whose advert failed to present keeps its marker but not its advert.
  const auto ad = this->*kObjects[tier_index(tier)];
  if (!ad) return;
  // Handlers go on once per advert: a second show before the first has presented must
  // not double them.
  auto& attached = app_open_handlers_on_[tier_index(tier)];
  if (attached.owner_before(ad) || ad.owner_before(attached)) {
    attached = ad;
    attach_app_open_handlers(tier, ad);
  }
  Logging::Log(aoad("WillDisplay", tier));
  ad->show();
}

void AdmobAdsManager::attach_app_open_handlers(int tier, const std::shared_ptr<platform::AppOpenAd>& ad) {
  engine::Ref<AdmobAdsManager> self(*this);
  auto here = [self](auto step) {
    return [self, step](auto&&... args) {
      if (AdmobAdsManager* m = self.get()) step(*m, args...);
    };
  };
  ad->on_ad_did_present_full_screen_content.subscribe(here([tier](Manager& m) { m.app_open_presented(tier); }));
  ad->on_ad_did_record_impression.subscribe([] { Logging::Log("Recorded ad impression"); });
  ad->on_paid_event.subscribe([](const platform::AdValue& v) {
    Logging::Log("Received paid event. (currency: " + v.currency + ", value: " + std::to_string(v.value_micros));
  });
  ad->on_ad_did_dismiss_full_screen_content.subscribe(
      here([tier](Manager& m) { m.app_open_dismissed(tier); }));
  ad->on_ad_failed_to_present_full_screen_content.subscribe(here(
      [tier](Manager& m, const platform::AdError& e) { m.app_open_failed_to_present(tier, e.message); }));
}

void AdmobAdsManager::app_open_presented(int tier) {
  Logging::Log("Displayed app open ad");
  report(events(tier).displayed);
  Logging::Log(aoad("Displayed", tier));
  disarm_app_open_fallback(tier);
  isShowingAppOpenAd = true;
}

void AdmobAdsManager::app_open_dismissed(int tier) {
  Logging::Log("Closed app open ad");
  (this->*kObjects[tier_index(tier)]).reset();
  isShowingAppOpenAd = false;
  report(events(tier).closed);
  aoAdStatus = AdLoadingStatus::NotLoaded;
  if (tier_flag(kFlags, tier)) {
    disarm_app_open_fallback(tier);
    this->*kLoaded[tier_index(tier)] = false;
    set_tier(kFlags, kHighTier);
    Logging::Log(aoad("Closed", tier));
    if (shows_small_banner_after(world().active_scene().build_index()))
      Logging::Log("GG >> Showing Small Banner After App Open Ad");
  }
  LoadAppOpenAd();
}

void AdmobAdsManager::app_open_failed_to_present(int tier, const std::string& message) {
  Logging::Log("Failed to present the ad (reason: " + message + ")");
  (this->*kObjects[tier_index(tier)]).reset();
  report(events(tier).closed);
  aoAdStatus = AdLoadingStatus::NotLoaded;
  if (tier_flag(kFlags, tier)) {
    disarm_app_open_fallback(tier);
    set_tier(kFlags, kHighTier);
    Logging::Log(aoad("FailedToShow", tier));
  }
  LoadAppOpenAd();
}

// Nothing in the game calls these two; they only mark the app-open advert in the log.
void AdmobAdsManager::showLoading() { Logging::Log("GG >> Showing loading Screen for App Open AD"); }
void AdmobAdsManager::hideLoading() { Logging::Log("GG >> Hiding loading Screen After App Open AD"); }

}  // namespace game
