#include "platform/ads/ad_load.h"
#include "platform/ads/mobile_ads_impl.h"

namespace platform {

struct InterstitialAd::State : AdState {
  InterstitialAd* owner = nullptr;
};

InterstitialAd::InterstitialAd(MobileAds& sdk, std::string unit_id)
    : sdk_(sdk), unit_id_(std::move(unit_id)), state_(std::make_shared<State>()) {
  state_->owner = this;
  sdk_.impl().adopt(state_);
}

InterstitialAd::~InterstitialAd() { destroy(); }

void InterstitialAd::load_ad(const AdRequest&) {
  std::lock_guard lock(state_->mutex);
  load_later(
      state_, AdKind::Interstitial, unit_id_, [](InterstitialAd& ad) { ad.on_ad_loaded.raise(); },
      [](InterstitialAd& ad) { ad.on_ad_failed_to_load.raise(AdError{}); });
}

bool InterstitialAd::is_loaded() const {
  std::lock_guard lock(state_->mutex);
  return state_->usable() && state_->loaded;
}

void InterstitialAd::show() {
  std::lock_guard lock(state_->mutex);
  if (!state_->usable()) return;
  FullScreenShow show;
  show.kind = AdKind::Interstitial;
  show.unit_id = unit_id_;
  auto* sdk = state_->sdk;
  show.present = [s = state_, paid = sdk->paid_value(AdKind::Interstitial)] {
    with_owner(s, [](InterstitialAd& ad) { ad.on_ad_opening.raise(); });
    with_owner(s, [&](InterstitialAd& ad) { ad.on_paid_event.raise(paid); });
  };
  show.dismiss = [s = state_] { with_owner(s, [](InterstitialAd& ad) { ad.on_ad_closed.raise(); }); };
  // An interstitial that cannot be shown raises nothing.
  if (sdk->show_full_screen(std::move(show), state_->loaded)) state_->loaded = false;
}

void InterstitialAd::destroy() { retire(*state_); }

}  // namespace platform
