#include "platform/ads/mobile_ads_impl.h"

namespace platform {

struct AppOpenAd::State : AdState {
  AppOpenAd* owner = nullptr;
};

// As with the rewarded interstitial, the advert object is made on the SDK thread once
// the load fills. The game only asks for landscape-left, so the orientation changes
// nothing here.
void AppOpenAd::load(MobileAds& sdk, const std::string& unit_id, bool /*landscape_left*/, const AdRequest&,
                     Completion done) {
  auto& impl = sdk.impl();
  impl.record(AdRecord::What::Request, AdKind::AppOpen, unit_id);
  impl.after(impl.latency(), [&impl, unit_id, done = std::move(done)] {
    bool filled = impl.fills(AdKind::AppOpen, unit_id);
    impl.raise([&] {
      if (!filled) {
        AdError error;
        if (done) done(nullptr, &error);
        return;
      }
      auto ad = std::make_shared<AppOpenAd>(impl.owner, unit_id);
      {
        std::lock_guard lock(ad->state_->mutex);
        ad->state_->loaded = true;
      }
      if (done) done(std::move(ad), nullptr);
    });
  });
}

AppOpenAd::AppOpenAd(MobileAds& sdk, std::string unit_id)
    : sdk_(sdk), unit_id_(std::move(unit_id)), state_(std::make_shared<State>()) {
  state_->owner = this;
  sdk_.impl().adopt(state_);
}

AppOpenAd::~AppOpenAd() { destroy(); }

void AppOpenAd::show() {
  std::lock_guard lock(state_->mutex);
  if (!state_->usable()) return;
  auto* sdk = state_->sdk;
  FullScreenShow show;
  show.kind = AdKind::AppOpen;
  show.unit_id = unit_id_;
  show.present = [s = state_, paid = sdk->paid_value(AdKind::AppOpen)] {
    with_owner(s, [](AppOpenAd& ad) { ad.on_ad_did_present_full_screen_content.raise(); });
    with_owner(s, [](AppOpenAd& ad) { ad.on_ad_did_record_impression.raise(); });
    with_owner(s, [&](AppOpenAd& ad) { ad.on_paid_event.raise(paid); });
  };
  show.dismiss = [s = state_] {
    with_owner(s, [](AppOpenAd& ad) { ad.on_ad_did_dismiss_full_screen_content.raise(); });
  };
  show.fail = [s = state_](const AdError& e) {
    with_owner(s, [&](AppOpenAd& ad) { ad.on_ad_failed_to_present_full_screen_content.raise(e); });
  };
  if (sdk->show_full_screen(std::move(show), state_->loaded)) state_->loaded = false;
}

void AppOpenAd::destroy() { retire(*state_); }

}  // namespace platform
