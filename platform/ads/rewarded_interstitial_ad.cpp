/*
 * Loads a rewarded interstitial through a completion callback and shows it through the shared
 * full-screen helper. Unlike the other outcomes, which are events on the advert, the reward goes
 * to a callback passed to each show.
 */
#include "platform/ads/full_screen_ad.h"

namespace platform {

struct RewardedInterstitialAd::State : OwnedAdState<RewardedInterstitialAd> {};

// The advert object exists only once the load has filled.
void RewardedInterstitialAd::load(MobileAds& sdk, const std::string& unit_id, const AdRequest&, Completion done) {
  load_when_filled<RewardedInterstitialAd>(sdk, AdKind::RewardedInterstitial, unit_id, std::move(done),
                                           [](RewardedInterstitialAd& ad) {
                                             // The load was answered before this object existed,
                                             // so its new state has to be marked loaded here,
                                             // under its own mutex.
                                             std::lock_guard lock(ad.state_->mutex);
                                             ad.state_->loaded = true;
                                           });
}

RewardedInterstitialAd::RewardedInterstitialAd(MobileAds& sdk, std::string unit_id)
    : sdk_(sdk), unit_id_(std::move(unit_id)), state_(adopt_state<State>(sdk_, this)) {}

RewardedInterstitialAd::~RewardedInterstitialAd() { destroy(); }

// The earn callback hears of the reward when it is earned; a skipped advert never calls it.
void RewardedInterstitialAd::show(std::function<void(const Reward&)> on_earned) {
  using Ad = RewardedInterstitialAd;
  // The callback moves into the reward hook, so it lasts as long as the show needs it.
  show_full_screen<Ad>(state_, AdKind::RewardedInterstitial, unit_id_,
                       {{&Ad::on_ad_did_present_full_screen_content}, &Ad::on_ad_did_dismiss_full_screen_content,
                        &Ad::on_ad_failed_to_present_full_screen_content,
                        [on_earned = std::move(on_earned)](Ad&, const Reward& r) {
                          // Calling an empty std::function would throw, so a show without a
                          // callback just drops the reward.
                          if (on_earned) on_earned(r);
                        }});
}

void RewardedInterstitialAd::destroy() { retire(*state_); }

}  // namespace platform
