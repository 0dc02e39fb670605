/*
 * Connects the rewarded video's public events to the shared loading and full-screen helpers. Both
 * work through a shared state that is adopted at construction and retired by destroy().
 */
#include "platform/ads/ad_load.h"
#include "platform/ads/full_screen_ad.h"

namespace platform {

struct RewardedAd::State : OwnedAdState<RewardedAd> {};

RewardedAd::RewardedAd(MobileAds& sdk, std::string unit_id)
    : sdk_(sdk), unit_id_(std::move(unit_id)), state_(adopt_state<State>(sdk_, this)) {}

RewardedAd::~RewardedAd() { destroy(); }

void RewardedAd::load_ad(const AdRequest&) {
  // The state's mutex stays held for the whole of load_later.
  std::lock_guard lock(state_->mutex);
  load_later(
      state_, AdKind::Rewarded, unit_id_, [](RewardedAd& ad) { ad.on_ad_loaded.raise(); },
      [](RewardedAd& ad) { ad.on_ad_failed_to_load.raise(AdError{}); });
}

bool RewardedAd::is_loaded() const { return loaded_now(state_); }

// Closing before the reward point ends the video without a reward.
void RewardedAd::show() {
  // The hooks are, in order, opening, closed, failed to show and reward earned.
  show_full_screen<RewardedAd>(state_, AdKind::Rewarded, unit_id_,
                               {{&RewardedAd::on_ad_opening}, &RewardedAd::on_ad_closed,
                                &RewardedAd::on_ad_failed_to_show,
                                [](RewardedAd& ad, const Reward& r) { ad.on_user_earned_reward.raise(r); }});
}

// The destructor comes here too, so after an explicit destroy() the same state is retired twice.
void RewardedAd::destroy() { retire(*state_); }

}  // namespace platform
