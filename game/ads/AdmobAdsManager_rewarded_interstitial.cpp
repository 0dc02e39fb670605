// The rewarded interstitial. It is loaded through the SDK's load-with-completion call:
// the advert object exists only once a tier has filled. Its reward is paid when the
// player dismisses it, watched to the end or not.
#include <string>

#include "engine/core/world.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/shell/Constantss.h"

namespace game {
namespace {

using Manager = AdmobAdsManager;
using E = AdmobGAEvents;
using AdSlot = std::shared_ptr<platform::RewardedInterstitialAd> Manager::*;

const TierFlags kFlags = {&Manager::RewardInterstitial_High_ECPM, &Manager::RewardInterstitial_Medium_Ecpm,
                          &Manager::RewardInterstitial_Low_Ecpm};
const std::array<AdSlot, 3> kObjects = {&Manager::rewardedInterstitialAdHighECPM,
                                        &Manager::rewardedInterstitialAdMediumECPM,
                                        &Manager::rewardedInterstitialAdLowECPM};
const std::array<bool Manager::*, 3> kLoaded = {&Manager::rewardedInterstitialHighECPMLoaded,
                                                &Manager::rewardedInterstitialMediumECPMLoaded,
                                                &Manager::rewardedInterstitialLowECPMLoaded};
const std::array<std::string AdmobId::*, 3> kUnits = {&AdmobId::ADMOB_REWARDED_INTERSTITIAL_AD_ID_High_ECPM,
                                                      &AdmobId::ADMOB_REWARDED_INTERSTITIAL_AD_ID_Medium_ECPM,
                                                      &AdmobId::ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM};

struct TierEvents {
  E load_request, no_inventory, show_call, will_display, displayed, reward, closed;
};
const std::array<TierEvents, 3> kEvents = {{
    {E::LoadRewardedInterstitialAd_H_ECPM, E::RewardedInterstitialNoInventory_H_ECPM,
     E::ShowRewardedInterstitialAd_H_ECPM, E::RewardedInterstitialAdWillDisplay_H_ECPM,
     E::RewardedInterstitialAdDisplayed_H_ECPM, E::RewardedInterstitialAdReward_H_ECPM,
     E::RewardedInterstitialAdClosed_H_ECPM},
    {E::LoadRewardedInterstitialAd_M_ECPM, E::RewardedInterstitialNoInventory_M_ECPM,
     E::ShowRewardedInterstitialAd_M_ECPM, E::RewardedInterstitialAdWillDisplay_M_ECPM,
     E::RewardedInterstitialAdDisplayed_M_ECPM, E::RewardedInterstitialAdReward_M_ECPM,
     E::RewardedInterstitialAdClosed_M_ECPM},
    {E::LoadRewardedInterstitialAd_L_ECPM, E::RewardedInterstitialNoInventory_L_ECPM,
     E::ShowRewardedInterstitialAd_L_ECPM, E::RewardedInterstitialAdWillDisplay_L_ECPM,
     E::RewardedInterstitialAdDisplayed_L_ECPM, E::RewardedInterstitialAdReward_L_ECPM,
     E::RewardedInterstitialAdClosed_L_ECPM},
}};

const TierEvents& events(int tier) { return kEvents[tier_index(tier)]; }

// "GG >> Admob:riad:" + stage + "_H_" + ending: every line of this format names its tier
// the same way.
std::string riad(const char* stage, int tier, const char* ending) {
  return std::string("GG >> Admob:riad:") + stage + "_" + tier_letter(tier) + "_" + ending;
}

}  // namespace

bool AdmobAdsManager::IsRewardedInterstitialAdReady() {
  for (int t = kHighTier; t <= kLowTier; ++t)
    if (this->*kObjects[tier_index(t)] && this->*kLoaded[tier_index(t)]) return true;
  return false;
}

void AdmobAdsManager::LoadRewardedInterstitial() {
  platform::MobileAds* sdk = ads_sdk();
  if (!sdk || !isAdmobInitialized || IsRewardedInterstitialAdReady() || riAdStatus == AdLoadingStatus::Loading ||
      Constantss::adsRemoteConfigStatus == "0" || !reachable())
    return;
  engine::Ref<AdmobAdsManager> self(*this);
  // The tiers are looked at one after the other; only one flag is set, so one request
  // goes out.
  for (int tier = kHighTier; tier <= kLowTier; ++tier) {
    if (!tier_flag(kFlags, tier)) continue;
    arm_for_request(tier, RewardInterstitialMediumECPM, RewardInterstitialLowECPM, &Manager::LoadRewardedInterstitial);
    write_line(riad("LoadRequest", tier, "Ecpm"));
    report(events(tier).load_request);
    platform::RewardedInterstitialAd::load(
        *sdk, ADMOB_ID.*kUnits[tier_index(tier)], platform::AdRequest{},
        [self, tier](std::shared_ptr<platform::RewardedInterstitialAd> ad, const platform::AdError* error) {
          if (AdmobAdsManager* m = self.get()) m->rewarded_interstitial_answer(tier, std::move(ad), error);
        });
    riAdStatus = AdLoadingStatus::Loading;
  }
}

// Runs where the SDK delivers it. A filled load keeps its advert from here; a failure
// is handled on the main loop.
void AdmobAdsManager::rewarded_interstitial_answer(int tier, std::shared_ptr<platform::RewardedInterstitialAd> ad,
                                                   const platform::AdError* error) {
  if (completion_failed(ad != nullptr, error, tier, &Manager::rewarded_interstitial_failed)) return;
  platform::MobileAds* sdk = ads_sdk();
  engine::Ref<AdmobAdsManager> self(*this);
  std::weak_ptr<void> advert = ad;
  // Each handler says what happened where the SDK tells it, then does its work on the
  // main loop.
  ad->on_ad_did_present_full_screen_content.subscribe([=] {
    Logging::Log("Rewarded interstitial ad has presented.");
    post(sdk, self, [tier](Manager& m) { m.rewarded_interstitial_presented(tier); });
  });
  ad->on_ad_failed_to_present_full_screen_content.subscribe([=](const platform::AdError&) {
    if (tier != kHighTier) Logging::Log("Rewarded interstitial ad has failed to present.");
    post(sdk, self, [tier](Manager& m) { m.rewarded_interstitial_failed_to_present(tier); });
  });
  ad->on_ad_did_dismiss_full_screen_content.subscribe([=] {
    Logging::Log("Rewarded interstitial ad has dismissed presentation.");
    post(sdk, self, [tier, advert](Manager& m) { m.rewarded_interstitial_dismissed(tier, advert); });
  });
  ad->on_paid_event.subscribe([=](const platform::AdValue&) {
    Logging::Log("Rewarded interstitial ad has received a paid event.");
    post(sdk, self, [tier](Manager& m) { m.rewarded_interstitial_paid(tier); });
  });
  this->*kObjects[tier_index(tier)] = std::move(ad);
  Logging::Log(riad("Loaded", tier, "ECPM"));
  this->*kLoaded[tier_index(tier)] = true;
}

void AdmobAdsManager::disarm_rewarded_interstitial_fallback(int tier) {
  if (tier == kHighTier) RewardInterstitialMediumECPM.unsubscribe(*this, &Manager::LoadRewardedInterstitial);
  if (tier == kMediumTier) RewardInterstitialLowECPM.unsubscribe(*this, &Manager::LoadRewardedInterstitial);
}

// Whatever the flags: the answer is to the request that is out.
void AdmobAdsManager::rewarded_interstitial_failed(int tier, const std::string& error) {
  riAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log(riad("NoInventory", tier, "Ecpm :: ") + error);
  report(events(tier).no_inventory);
  if (tier == kLowTier) {
    set_tier(kFlags, kHighTier);
    return;
  }
  set_tier(kFlags, tier + 1);
  Fallback& next = tier == kHighTier ? RewardInterstitialMediumECPM : RewardInterstitialLowECPM;
  if (next.armed()) next.fire();
}

void AdmobAdsManager::rewarded_interstitial_presented(int tier) {
  if (!tier_flag(kFlags, tier)) return;
  disarm_rewarded_interstitial_fallback(tier);
  riAdStatus = AdLoadingStatus::NotLoaded;
  Logging::Log(riad("Displayed", tier, "Ecpm"));
  report(events(tier).displayed);
}

void AdmobAdsManager::rewarded_interstitial_failed_to_present(int tier) {
  if (!tier_flag(kFlags, tier)) return;
  riAdStatus = AdLoadingStatus::NotLoaded;
  Logging::Log(std::string("GG >> Admob:riad:FailedToShow:") + tier_letter(tier) + "ECPM");
  rewarded_interstitial_owed_.reset();  // nothing was watched
}

void AdmobAdsManager::rewarded_interstitial_paid(int tier) {
  if (!tier_flag(kFlags, tier)) return;
  disarm_rewarded_interstitial_fallback(tier);
  Logging::Log(std::string("GG >> give reward to user after watching riAd_") + tier_letter(tier) + "_Ecpm");
  report(events(tier).reward);
  set_tier(kFlags, kHighTier);
}

// The paid event comes while the advert is up and moves the flags back to High, so the
// dismissal of a Medium or Low advert would find its flag cleared: the advert we put on
// screen is always dismissed in full, and its reward paid.
void AdmobAdsManager::rewarded_interstitial_dismissed(int tier, const std::weak_ptr<void>& advert) {
  if (!tier_flag(kFlags, tier) && !owed_by(rewarded_interstitial_owed_, advert)) return;
  this->*kLoaded[tier_index(tier)] = false;
  auto& ad = this->*kObjects[tier_index(tier)];
  if (ad && !ad.owner_before(advert) && !advert.owner_before(ad)) ad.reset();  // shown once, done with
  disarm_rewarded_interstitial_fallback(tier);
  riAdStatus = AdLoadingStatus::NotLoaded;
  Logging::Log(riad("Closed", tier, "Ecpm"));
  report(events(tier).closed);
  pay_owed_reward(rewarded_interstitial_owed_, advert);
  set_tier(kFlags, kHighTier);
  LoadRewardedInterstitial();
}

void AdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate callback) {
  int tier = current_tier(kFlags);
  if (tier < 0) return;
  Logging::Log(riad("ShowCall", tier, "ECPM"));
  NotifyReward = std::move(callback);
  report(events(tier).show_call);
  const auto& ad = this->*kObjects[tier_index(tier)];
  if (!ad || !(this->*kLoaded[tier_index(tier)])) return;
  Logging::Log(riad("WillDisplay", tier, "ECPM"));
  ForeGroundedAD = true;
  report(events(tier).will_display);
  owe_reward(rewarded_interstitial_owed_, ad);
  // The reward is paid at the dismissal; the SDK's own earn call is not needed.
  ad->show([](const platform::Reward&) {});
}

}  // namespace game
