#include "platform/ads/mobile_ads_impl.h"

namespace platform {

struct RewardedInterstitialAd::State : AdState {
  RewardedInterstitialAd* owner = nullptr;
};

// The advert object exists only once the load has filled; it is made on the SDK thread
// and handed to the completion, which decides whether to keep it.
void RewardedInterstitialAd::load(MobileAds& sdk, const std::string& unit_id, const AdRequest&, Completion done) {
  auto& impl = sdk.impl();
  impl.record(AdRecord::What::Request, AdKind::RewardedInterstitial, unit_id);
  impl.after(impl.latency(), [&impl, unit_id, done = std::move(done)] {
    bool filled = impl.fills(AdKind::RewardedInterstitial, unit_id);
    impl.raise([&] {
      if (!filled) {
        AdError error;
        if (done) done(nullptr, &error);
        return;
      }
      auto ad = std::make_shared<RewardedInterstitialAd>(impl.owner, unit_id);
      {
        std::lock_guard lock(ad->state_->mutex);
        ad->state_->loaded = true;
      }
      if (done) done(std::move(ad), nullptr);
    });
  });
}

RewardedInterstitialAd::RewardedInterstitialAd(MobileAds& sdk, std::string unit_id)
    : sdk_(sdk), unit_id_(std::move(unit_id)), state_(std::make_shared<State>()) {
  state_->owner = this;
  sdk_.impl().adopt(state_);
}

RewardedInterstitialAd::~RewardedInterstitialAd() { destroy(); }

// The earn callback hears of the reward when it is earned; a skipped advert never calls it.
void RewardedInterstitialAd::show(std::function<void(const Reward&)> on_earned) {
  std::lock_guard lock(state_->mutex);
  if (!state_->usable()) return;
  auto* sdk = state_->sdk;
  FullScreenShow show;
  show.kind = AdKind::RewardedInterstitial;
  show.unit_id = unit_id_;
  show.rewarded = true;
  show.present = [s = state_, paid = sdk->paid_value(AdKind::RewardedInterstitial)] {
    with_owner(s, [](RewardedInterstitialAd& ad) { ad.on_ad_did_present_full_screen_content.raise(); });
    with_owner(s, [&](RewardedInterstitialAd& ad) { ad.on_paid_event.raise(paid); });
  };
  show.earn = [s = state_, on_earned = std::move(on_earned)](const Reward& r) {
    with_owner(s, [&](RewardedInterstitialAd&) {
      if (on_earned) on_earned(r);
    });
  };
  show.dismiss = [s = state_] {
    with_owner(s, [](RewardedInterstitialAd& ad) { ad.on_ad_did_dismiss_full_screen_content.raise(); });
  };
  show.fail = [s = state_](const AdError& e) {
    with_owner(s, [&](RewardedInterstitialAd& ad) { ad.on_ad_failed_to_present_full_screen_content.raise(e); });
  };
  if (sdk->show_full_screen(std::move(show), state_->loaded)) state_->loaded = false;
}

void RewardedInterstitialAd::destroy() { retire(*state_); }

}  // namespace platform
