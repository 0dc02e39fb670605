#include "platform/ads/full_screen_ad.h"

namespace platform {

struct AppOpenAd::State : OwnedAdState<AppOpenAd> {};

// As with the rewarded interstitial, the advert object is made once the load fills. The
// game only asks for landscape-left, so the orientation changes nothing here.
void AppOpenAd::load(MobileAds& sdk, const std::string& unit_id, bool /*landscape_left*/, const AdRequest&,
                     Completion done) {
  load_when_filled<AppOpenAd>(sdk, AdKind::AppOpen, unit_id, std::move(done), [](AppOpenAd& ad) {
    std::lock_guard lock(ad.state_->mutex);
    ad.state_->loaded = true;
  });
}

AppOpenAd::AppOpenAd(MobileAds& sdk, std::string unit_id)
    : sdk_(sdk), unit_id_(std::move(unit_id)), state_(adopt_state<State>(sdk_, this)) {}

AppOpenAd::~AppOpenAd() { destroy(); }

void AppOpenAd::show() {
  show_full_screen<AppOpenAd>(
      state_, AdKind::AppOpen, unit_id_,
      {{&AppOpenAd::on_ad_did_present_full_screen_content, &AppOpenAd::on_ad_did_record_impression},
       &AppOpenAd::on_ad_did_dismiss_full_screen_content,
       &AppOpenAd::on_ad_failed_to_present_full_screen_content});
}

void AppOpenAd::destroy() { retire(*state_); }

}  // namespace platform
