#include "platform/ads/ad_load.h"
#include "platform/ads/mobile_ads_impl.h"

namespace platform {

struct RewardedAd::State : AdState {
  RewardedAd* owner = nullptr;
};

RewardedAd::RewardedAd(MobileAds& sdk, std::string unit_id)
    : sdk_(sdk), unit_id_(std::move(unit_id)), state_(std::make_shared<State>()) {
  state_->owner = this;
  sdk_.impl().adopt(state_);
}

RewardedAd::~RewardedAd() { destroy(); }

void RewardedAd::load_ad(const AdRequest&) {
  std::lock_guard lock(state_->mutex);
  load_later(
      state_, AdKind::Rewarded, unit_id_, [](RewardedAd& ad) { ad.on_ad_loaded.raise(); },
      [](RewardedAd& ad) { ad.on_ad_failed_to_load.raise(AdError{}); });
}

bool RewardedAd::is_loaded() const {
  std::lock_guard lock(state_->mutex);
  return state_->usable() && state_->loaded;
}

// Closing before the reward point ends the video without a reward.
void RewardedAd::show() {
  std::lock_guard lock(state_->mutex);
  if (!state_->usable()) return;
  auto* sdk = state_->sdk;
  FullScreenShow show;
  show.kind = AdKind::Rewarded;
  show.unit_id = unit_id_;
  show.rewarded = true;
  show.present = [s = state_, paid = sdk->paid_value(AdKind::Rewarded)] {
    with_owner(s, [](RewardedAd& ad) { ad.on_ad_opening.raise(); });
    with_owner(s, [&](RewardedAd& ad) { ad.on_paid_event.raise(paid); });
  };
  show.earn = [s = state_](const Reward& r) { with_owner(s, [&](RewardedAd& ad) { ad.on_user_earned_reward.raise(r); }); };
  show.dismiss = [s = state_] { with_owner(s, [](RewardedAd& ad) { ad.on_ad_closed.raise(); }); };
  show.fail = [s = state_](const AdError& e) { with_owner(s, [&](RewardedAd& ad) { ad.on_ad_failed_to_show.raise(e); }); };
  if (sdk->show_full_screen(std::move(show), state_->loaded)) state_->loaded = false;
}

void RewardedAd::destroy() { retire(*state_); }

}  // namespace platform
