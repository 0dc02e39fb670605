// The rewarded video: the format the game asks for when a player wants a reward. Its
// waterfall follows the interstitials', and its reward reaches the caller through the
// callback of the show that put the advert on screen.
#include <string>

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/RewardedTexts.h"
#include "game/shell/Constantss.h"

namespace game {
namespace {

using Manager = AdmobAdsManager;
using RewardedSlot = std::shared_ptr<platform::RewardedAd> Manager::*;

// Runs the rewarded video through three tiers, asking High first, then Medium, then Low. One flag
// per tier marks where the chain stands: a failure moves it down and fires an event that leads
// back to LoadRewardedVideo(), and a close moves it back to High and requests again. SDK events
// are posted to the main thread before they change the manager. A show writes a ticket that pairs
// the callback with the advert, and the reward event redeems it. The posting, arming and ticket
// helpers also serve other formats.
const TierFlags kFlags = {&Manager::RewardVideo_High_ECPM, &Manager::RewardVideo_Medium_Ecpm,
                          &Manager::RewardVideo_Low_Ecpm};
// The order must match kFlags, since one tier index selects from both. The entries name slots, not
// adverts, so they still hold after a slot gets a new object.
const std::array<RewardedSlot, 3> kObjects = {&Manager::rewardBasedVideoHighEcpm,
                                              &Manager::rewardBasedVideoMediumEcpm,
                                              &Manager::rewardBasedVideoLowEcpm};

const RewardedTierTexts& lines(int tier) { return rewarded_lines()[tier_index(tier)]; }
const RewardedTierEvents& events(int tier) { return rewarded_events()[tier_index(tier)]; }

}  // namespace

// Hands a step to the main thread together with a reference to the manager. The reference is
// resolved when the step runs, so a step that outlives the manager does nothing.
void AdmobAdsManager::post(platform::MobileAds* sdk, const engine::Ref<AdmobAdsManager>& self,
                           std::function<void(AdmobAdsManager&)> step) {
  if (!sdk) return;
  sdk->run_on_main_thread([self, step = std::move(step)] {
    if (AdmobAdsManager* m = self.get()) step(*m);
  });
}

// The load-with-completion formats (rewarded interstitial, app-open advert) say a
// failure where the SDK delivers it and handle it on the main loop.
bool AdmobAdsManager::completion_failed(bool filled, const platform::AdError* error, int tier,
                                        void (AdmobAdsManager::*failed)(int, const std::string&)) {
  // An advert that arrives together with an error counts as a failure. With neither advert nor
  // error, the text becomes "no advert" and the failure is still posted.
  if (filled && !error) return false;
  const std::string message = error ? error->message : std::string("no advert");
  const std::string text = error ? error->to_string() : message;
  Logging::Log("Failed to load the ad. (reason: " + message + ")");
  post(ads_sdk(), engine::Ref<AdmobAdsManager>(*this),
       [tier, text, failed](AdmobAdsManager& m) { (m.*failed)(tier, text); });
  return true;
}

// Readies the step down before a request goes out. A High request subscribes the load to to_medium
// and clears to_low; when High fails, that event calls the load again, which now finds Medium,
// clears to_medium and subscribes to to_low. Low has no tier below it, so nothing changes.
void AdmobAdsManager::arm_for_request(int tier, Fallback& to_medium, Fallback& to_low,
                                      void (AdmobAdsManager::*load)()) {
  if (tier == kHighTier) {
    to_medium.subscribe(*this, load);
    to_low.unsubscribe(*this, load);
  } else if (tier == kMediumTier) {
    to_medium.unsubscribe(*this, load);
    to_low.subscribe(*this, load);
  }
}

// ---- what a shown advert owes ----------------------------------------------------------

void AdmobAdsManager::owe_reward(std::optional<OwedReward>& owed, const std::shared_ptr<void>& advert) {
  // Copies the callback at show time. NotifyReward is shared with the rewarded interstitial and
  // overwritten by later show calls, but this advert still pays the caller who showed it.
  owed = OwedReward{NotifyReward, advert};
}

// Two pointers match when neither orders before the other, meaning they share one owner. Unlike a
// lock(), this still works after the advert object has been destroyed.
bool AdmobAdsManager::owed_by(const std::optional<OwedReward>& owed, const std::weak_ptr<void>& advert) {
  return owed && !owed->advert.owner_before(advert) && !advert.owner_before(owed->advert);
}

// The callback runs at most once per show: the ticket goes before the call, so a
// callback that asks for the next advert at once cannot be paid twice.
bool AdmobAdsManager::pay_owed_reward(std::optional<OwedReward>& owed, const std::weak_ptr<void>& advert) {
  if (!owed_by(owed, advert)) return false;
  RewardUserDelegate pay = std::move(owed->pay);
  owed.reset();
  // An empty callback is allowed: the ticket is spent all the same and the result is true.
  if (pay) pay();
  return true;
}

// ---- readiness and requests ------------------------------------------------------------

bool AdmobAdsManager::IsRewardedAdReady() {
  int tier = current_tier(kFlags);
  // Without a current tier the Low object decides, whereas the load and show calls give up in that
  // case.
  if (tier < 0) tier = kLowTier;
  const auto& ad = this->*kObjects[tier_index(tier)];
  return ad && ad->is_loaded();
}

void AdmobAdsManager::LoadRewardedVideo() {
  // The Loading check allows one request at a time. A handler that wants a new request must
  // therefore change rAdStatus first, or this line turns it away.
  if (!isAdmobInitialized || IsRewardedAdReady() || rAdStatus == AdLoadingStatus::Loading ||
      Constantss::adsRemoteConfigStatus == "0" || !reachable())
    return;
  int tier = current_tier(kFlags);
  if (tier < 0) return;
  request_rewarded(tier);
}

void AdmobAdsManager::request_rewarded(int tier) {
  auto& ad = this->*kObjects[tier_index(tier)];
  if (!ad) return;  // no objects without an initialised SDK
  arm_for_request(tier, RewardVideoMediumECPM, RewardVideoLowECPM, &Manager::LoadRewardedVideo);
  write_line(lines(tier).load_request);
  report(events(tier).load_request);
  if (tier == kMediumTier) write_line("GG >>BindRewarded2");
  // Handlers go on before the request so that its answer finds them.
  attach_rewarded_handlers(tier, ad);
  ad->load_ad(platform::AdRequest{});
  rAdStatus = AdLoadingStatus::Loading;
}

// ---- advert handlers --------------------------------------------------------------------

void AdmobAdsManager::attach_rewarded_handlers(int tier, const std::shared_ptr<platform::RewardedAd>& ad) {
  auto& attached = rewarded_handlers_on_[tier_index(tier)];
  // Each object gets its handlers once. A High object that failed is asked again later, and a
  // second set would handle every event twice.
  if (!attached.owner_before(ad) && !ad.owner_before(attached)) return;
  attached = ad;

  platform::MobileAds* sdk = ads_sdk();
  engine::Ref<AdmobAdsManager> self(*this);
  // The handlers live inside the advert, so they hold it weakly; a shared pointer here would make
  // the advert keep itself alive.
  std::weak_ptr<void> advert = ad;
  ad->on_ad_loaded.subscribe([=] { post(sdk, self, [tier](Manager& m) { m.rewarded_loaded(tier); }); });
  ad->on_ad_failed_to_load.subscribe([=](const platform::AdError& e) {
    // The error is turned into text now, because the reference may be gone when the posted step
    // runs.
    post(sdk, self, [tier, text = e.to_string()](Manager& m) { m.rewarded_failed(tier, text); });
  });
  ad->on_ad_opening.subscribe([=] { post(sdk, self, [tier](Manager& m) { m.rewarded_opening(tier); }); });
  ad->on_ad_failed_to_show.subscribe(
      [=](const platform::AdError&) { post(sdk, self, [tier](Manager& m) { m.rewarded_failed_to_show(tier); }); });
  ad->on_user_earned_reward.subscribe([=](const platform::Reward&) {
    // The reward and the close carry the advert's identity as well as its tier, since either may
    // arrive after the flags have moved on.
    post(sdk, self, [tier, advert](Manager& m) { m.rewarded_earned(tier, advert); });
  });
  ad->on_ad_closed.subscribe(
      [=] { post(sdk, self, [tier, advert](Manager& m) { m.rewarded_closed(tier, advert); }); });
}

void AdmobAdsManager::disarm_rewarded_fallback(int tier) {
  if (tier == kHighTier) RewardVideoMediumECPM.unsubscribe(*this, &Manager::LoadRewardedVideo);
  if (tier == kMediumTier) RewardVideoLowECPM.unsubscribe(*this, &Manager::LoadRewardedVideo);
}

void AdmobAdsManager::rewarded_loaded(int tier) {
  // An answer for a tier that is no longer current is ignored.
  if (!tier_flag(kFlags, tier)) return;
  disarm_rewarded_fallback(tier);
  rAdStatus = AdLoadingStatus::Loaded;
  write_line(lines(tier).loaded);
  report(events(tier).loaded);
  set_tier(kFlags, tier);
}

void AdmobAdsManager::rewarded_failed(int tier, const std::string& error) {
  if (!tier_flag(kFlags, tier)) return;
  // Must come before the event fires: LoadRewardedVideo() refuses to run while the status is
  // Loading.
  rAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log(std::string(lines(tier).no_inventory) + error);
  report(events(tier).no_inventory);
  if (tier == kLowTier) {
    // The chain is spent: a fresh Low object waits for the next load call at High.
    auto& ad = this->*kObjects[tier_index(tier)];
    if (platform::MobileAds* sdk = ads_sdk(); ad && sdk)
      ad = std::make_shared<platform::RewardedAd>(*sdk, ad->unit_id());
    // No request follows here; the chain starts over when something calls the load again.
    set_tier(kFlags, kHighTier);
    return;
  }
  // The flag moves before the event fires, because the load reads it to pick the tier. A High
  // failure sets Medium and then fires RewardVideoMediumECPM.
  set_tier(kFlags, tier + 1);
  Fallback& next = tier == kHighTier ? RewardVideoMediumECPM : RewardVideoLowECPM;
  if (next.armed()) next.fire();
}

void AdmobAdsManager::rewarded_opening(int tier) {
  if (!tier_flag(kFlags, tier)) return;
  disarm_rewarded_fallback(tier);
  rAdStatus = AdLoadingStatus::NotLoaded;
  write_line(lines(tier).displayed);
  report(events(tier).displayed);
}

// Drops the ticket without calling it, so the caller of the show gets no callback.
void AdmobAdsManager::rewarded_failed_to_show(int tier) {
  if (!tier_flag(kFlags, tier)) return;
  rAdStatus = AdLoadingStatus::NotLoaded;
  write_line("GG >> Admob:rad:FailedToShow");
  rewarded_owed_.reset();  // nothing was watched
  if (tier == kLowTier) set_tier(kFlags, kLowTier);
}

// The reward of the advert on screen is paid even when its close came first and moved
// the flags back to High: a player who watched is never left without it.
void AdmobAdsManager::rewarded_earned(int tier, const std::weak_ptr<void>& advert) {
  // Read once, before the callback can move the flags. If a Medium advert closes first, the flags
  // are at High and this is false, but the ticket still matches: the reward is paid and the flags
  // and fallbacks stay as the close left them.
  bool current = tier_flag(kFlags, tier);
  if (!current && !owed_by(rewarded_owed_, advert)) return;
  if (current) disarm_rewarded_fallback(tier);
  write_line(lines(tier).reward);
  pay_owed_reward(rewarded_owed_, advert);
  report(events(tier).reward);
  if (current && tier != kLowTier) set_tier(kFlags, tier);
}

// Leaves the ticket in place, so a reward event that comes after the close can still redeem it.
void AdmobAdsManager::rewarded_closed(int tier, const std::weak_ptr<void>& advert) {
  if (!tier_flag(kFlags, tier) && !owed_by(rewarded_owed_, advert)) return;
  disarm_rewarded_fallback(tier);
  rAdStatus = AdLoadingStatus::NotLoaded;
  write_line(lines(tier).closed);
  report(events(tier).closed);
  // A shown advert cannot be shown again: a fresh object takes its place.
  auto& ad = this->*kObjects[tier_index(tier)];
  if (platform::MobileAds* sdk = ads_sdk(); ad && sdk)
    ad = std::make_shared<platform::RewardedAd>(*sdk, ad->unit_id());
  set_tier(kFlags, kHighTier);
  // Comes last: the status must no longer be Loading and the flags must be back at High for the
  // new request to start there.
  LoadRewardedVideo();
}

// ---- showing ---------------------------------------------------------------------------

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate callback) {
  int tier = current_tier(kFlags);
  if (tier < 0) return;
  write_line(lines(tier).show_call);
  // Stored even if no advert turns out to be ready, but a ticket is written only on the path that
  // shows one.
  NotifyReward = std::move(callback);
  report(events(tier).show_call);
  engine::PrefsStore& prefs = world().prefs();
  const auto& ad = this->*kObjects[tier_index(tier)];
  if (!ad || !ad->is_loaded()) {
    Logging::Log("Reward ?????????????????");
    prefs.set_int("LoadReward", 0);
    Logging::Log("Reward 00000000000000000000000");
    return;
  }
  write_line(lines(tier).will_display);
  // on_application_pause() uses up this flag on the return to the app and then leaves the banners
  // alone.
  ForeGroundedAD = true;
  report(events(tier).will_display);
  // The ticket must exist before show(), or an early reward event would find nothing to pay.
  owe_reward(rewarded_owed_, ad);
  ad->show();
  if (prefs.get_int("Showing2XRewarded") == 1) prefs.set_int("Showing2XRewarded", 0);
  Logging::Log("Reward ?????????????????");
  // The 1 records that an advert was put up, not that the reward was earned; the path without a
  // ready advert writes 0.
  prefs.set_int("LoadReward", 1);
  Logging::Log("Reward 111111111111111111");
}

void AdmobAdsManager::ShowRewardedVideoBtnEvent() {
  engine::Ref<AdmobAdsManager> self(*this);
  // Captures a reference instead of this, because the callback may run after the manager is gone.
  ShowRewardedVideo([self] {
    if (AdmobAdsManager* m = self.get()) m->EventGiveReward();
  });
}

void AdmobAdsManager::EventGiveReward() { Logging::Log("Reward Successfully Given!"); }

}  // namespace game
