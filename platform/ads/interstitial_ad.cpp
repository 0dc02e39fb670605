/*
 * Ties the interstitial's events to the shared load and show templates. A filled load marks the
 * state loaded, and a show the SDK accepts clears that mark, so the advert must be loaded again
 * before its next show.
 */
#include "platform/ads/ad_load.h"
#include "platform/ads/full_screen_ad.h"

namespace platform {

struct InterstitialAd::State : OwnedAdState<InterstitialAd> {};

InterstitialAd::InterstitialAd(MobileAds& sdk, std::string unit_id)
    : sdk_(sdk), unit_id_(std::move(unit_id)), state_(adopt_state<State>(sdk_, this)) {}

// Scheduled steps can outlive the advert and still hold the state with its raw owner pointer; once
// the state is retired, with_owner no longer follows that pointer.
InterstitialAd::~InterstitialAd() { destroy(); }

void InterstitialAd::load_ad(const AdRequest&) {
  // load_later reads and sets the state without locking it, so the lock is taken here; the later
  // answer takes it again for itself.
  std::lock_guard lock(state_->mutex);
  load_later(
      state_, AdKind::Interstitial, unit_id_, [](InterstitialAd& ad) { ad.on_ad_loaded.raise(); },
      [](InterstitialAd& ad) { ad.on_ad_failed_to_load.raise(AdError{}); });
}

bool InterstitialAd::is_loaded() const { return loaded_now(state_); }

// An interstitial that cannot be shown raises nothing.
void InterstitialAd::show() {
  show_full_screen<InterstitialAd>(state_, AdKind::Interstitial, unit_id_,
                                   {{&InterstitialAd::on_ad_opening}, &InterstitialAd::on_ad_closed});
}

void InterstitialAd::destroy() { retire(*state_); }

}  // namespace platform
