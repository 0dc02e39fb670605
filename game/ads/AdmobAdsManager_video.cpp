// The video interstitial: a non-rewarded full-screen video in three tiers. Nothing in
// the game asks for it yet; it is kept ready for later placements.
#include <string>

#include "engine/core/world.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/RewardedTexts.h"
#include "game/shell/Constantss.h"

namespace game {
namespace {

using Manager = AdmobAdsManager;
using AdSlot = std::shared_ptr<platform::InterstitialAd> Manager::*;

// Drives a full-screen video without a reward through three tiers, with one flag per tier marking
// the current one. LoadVideo() requests that tier, and a High or Medium failure moves the flag
// down and fires an event that leads back to it. Handlers post their work to the main thread,
// where it updates vAdStatus, the log lines and the reported events. Unlike the rewarded video, a
// load or a close does not move the flags, so a later request starts at the tier reached last.
const TierFlags kFlags = {&Manager::Video_High_Ecpm, &Manager::Video_Medium_Ecpm, &Manager::Video_Low_Ecpm};
// Kept in the order of kFlags, since the same tier index selects from both.
const std::array<AdSlot, 3> kObjects = {&Manager::videoAd, &Manager::videoAd2, &Manager::videoAd3};

const RewardedTierTexts& lines(int tier) { return video_lines()[tier_index(tier)]; }
const RewardedTierEvents& events(int tier) { return video_events()[tier_index(tier)]; }

}  // namespace

bool AdmobAdsManager::IsVideoAdReady() {
  int tier = current_tier(kFlags);
  // Without a current tier, readiness is judged by the Low object.
  if (tier < 0) tier = kLowTier;
  const auto& ad = this->*kObjects[tier_index(tier)];
  return ad && ad->is_loaded();
}

void AdmobAdsManager::LoadVideo() {
  // A request in flight blocks another, so video_failed() has to change the status before it fires
  // the fallback.
  if (!isAdmobInitialized || IsVideoAdReady() || vAdStatus == AdLoadingStatus::Loading ||
      Constantss::adsRemoteConfigStatus == "0" || !reachable())
    return;
  int tier = current_tier(kFlags);
  if (tier < 0) return;
  auto& ad = this->*kObjects[tier_index(tier)];
  if (!ad) return;
  write_line(lines(tier).load_request);
  // Subscribes the step down before the request leaves: High arms the move to Medium, Medium the
  // move to Low, and Low arms nothing.
  if (tier == kHighTier) videomediumEcpm.subscribe(*this, &Manager::LoadVideo);
  if (tier == kMediumTier) videoLowEcpm.subscribe(*this, &Manager::LoadVideo);
  report(events(tier).load_request);
  attach_video_handlers(tier, ad);
  ad->load_ad(platform::AdRequest{});
  vAdStatus = AdLoadingStatus::Loading;
}

void AdmobAdsManager::attach_video_handlers(int tier, const std::shared_ptr<platform::InterstitialAd>& ad) {
  auto& attached = video_handlers_on_[tier_index(tier)];
  // An object that already has its handlers is left alone, so asking again after a failure does
  // not double them.
  if (!attached.owner_before(ad) && !ad.owner_before(attached)) return;
  attached = ad;
  platform::MobileAds* sdk = ads_sdk();
  engine::Ref<AdmobAdsManager> self(*this);
  ad->on_ad_loaded.subscribe([=] { post(sdk, self, [tier](Manager& m) { m.video_loaded(tier); }); });
  ad->on_ad_failed_to_load.subscribe([=](const platform::AdError& e) {
    // Copies the error's text, since the posted step may run after the reference has ended.
    post(sdk, self, [tier, text = e.to_string()](Manager& m) { m.video_failed(tier, text); });
  });
  ad->on_ad_opening.subscribe([=] { post(sdk, self, [tier](Manager& m) { m.video_opening(tier); }); });
  ad->on_ad_closed.subscribe([=] { post(sdk, self, [tier](Manager& m) { m.video_closed(tier); }); });
}

void AdmobAdsManager::disarm_video_fallback(int tier) {
  if (tier == kHighTier) videomediumEcpm.unsubscribe(*this, &Manager::LoadVideo);
  if (tier == kMediumTier) videoLowEcpm.unsubscribe(*this, &Manager::LoadVideo);
}

// Only the High tier looks at its flag here, and a load leaves the flags where they are.
void AdmobAdsManager::video_loaded(int tier) {
  if (tier == kHighTier && !tier_flag(kFlags, tier)) return;
  vAdStatus = AdLoadingStatus::Loaded;
  write_line(lines(tier).loaded);
  report(events(tier).loaded);
  disarm_video_fallback(tier);
}

// A Low failure keeps the flags at Low: the next load call asks at Low again.
void AdmobAdsManager::video_failed(int tier, const std::string& error) {
  if (tier != kLowTier && !tier_flag(kFlags, tier)) return;
  vAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log(std::string(lines(tier).no_inventory) + error);
  report(events(tier).no_inventory);
  if (tier == kLowTier) return;
  // The flag moves first because LoadVideo() reads it. After a Medium failure Low is set and
  // videoLowEcpm fires, so the next request goes to the third object.
  set_tier(kFlags, tier + 1);
  Fallback& next = tier == kHighTier ? videomediumEcpm : videoLowEcpm;
  if (next.armed()) next.fire();
}

void AdmobAdsManager::video_opening(int tier) {
  // Set ahead of the flag check, so a High advert whose flag has moved still counts as used,
  // though nothing is written or reported for it.
  vAdStatus = AdLoadingStatus::NotLoaded;
  if (tier == kHighTier && !tier_flag(kFlags, tier)) return;
  write_line(lines(tier).displayed);
  report(events(tier).displayed);
}

// No new request follows a close, and the flags stay.
void AdmobAdsManager::video_closed(int tier) {
  if (tier == kLowTier || tier_flag(kFlags, tier)) {
    auto& ad = this->*kObjects[tier_index(tier)];
    if (platform::MobileAds* sdk = ads_sdk(); ad && sdk) {
      // The unit id is copied out before the old object is destroyed, because its replacement is
      // built from it.
      std::string unit = ad->unit_id();
      ad->destroy();
      ad = std::make_shared<platform::InterstitialAd>(*sdk, unit);
      // The new object gets its handlers at once; the next LoadVideo() finds them attached and
      // adds none.
      attach_video_handlers(tier, ad);
    }
    disarm_video_fallback(tier);
  }
  // Runs for every close, even when a tier that is not current skipped the replacement above.
  vAdStatus = AdLoadingStatus::NotLoaded;
  write_line(lines(tier).closed);
  report(events(tier).closed);
}

void AdmobAdsManager::ShowVideo() {
  int tier = current_tier(kFlags);
  if (tier < 0) return;
  write_line(lines(tier).show_call);
  report(events(tier).show_call);
  const auto& ad = this->*kObjects[tier_index(tier)];
  // A show without a ready advert ends here, with the show call already written and reported.
  if (!ad || !ad->is_loaded()) return;
  write_line(lines(tier).will_display);
  report(events(tier).will_display);
  ad->show();
}

}  // namespace game
