/*
 * Drives five ad formats through one set of calls and writes the events it hears into a journal of
 * short words, each with the thread it arrived on. Interstitial, rewarded and banner ads are
 * created and subscribed in the constructor, while rewarded interstitial and app open ads exist
 * only after their load completes. Events may arrive on other threads, so the journal is guarded
 * by a mutex. The handlers hold a plain pointer to the probe, which must outlive them.
 */
#include "ads_probe.h"

#include <algorithm>

namespace ads_test {

using namespace platform;

AnyAd::AnyAd(MobileAds& sdk, AdKind kind, std::string unit_id) : sdk_(sdk), kind_(kind), unit_id_(std::move(unit_id)) {
  switch (kind_) {
    case AdKind::Interstitial:
      interstitial_ = std::make_unique<InterstitialAd>(sdk_, unit_id_);
      subscribe_ad(*interstitial_);
      break;
    case AdKind::Rewarded:
      rewarded_ = std::make_unique<RewardedAd>(sdk_, unit_id_);
      subscribe_ad(*rewarded_);
      break;
    case AdKind::Banner:
      banner_ = std::make_unique<BannerView>(sdk_, unit_id_, AdSize{}, AdPosition::Bottom);
      // The banner's events have names of their own, so it can't go through subscribe_ad.
      banner_->on_banner_ad_loaded.subscribe([this] { note("loaded"); });
      banner_->on_banner_ad_load_failed.subscribe([this](const AdError&) { note("failed"); });
      banner_->on_ad_paid.subscribe([this](const AdValue&) { note("paid"); });
      break;
    case AdKind::RewardedInterstitial:
    case AdKind::AppOpen: break;  // made by the load
  }
}

AnyAd::~AnyAd() = default;

// Works for the interstitial and rewarded types because they share these event names; the two
// extra events at the end are compiled for RewardedAd alone.
template <class Ad>
void AnyAd::subscribe_ad(Ad& ad) {
  ad.on_ad_loaded.subscribe([this] { note("loaded"); });
  ad.on_ad_failed_to_load.subscribe([this](const AdError&) { note("failed"); });
  ad.on_ad_opening.subscribe([this] {
    // Read inside the handler, because the test wants the pause state at the moment of the event
    // and not later.
    paused_at_open_ = sdk_.world().app_paused();
    note("opened");
  });
  ad.on_ad_closed.subscribe([this] {
    paused_at_close_ = sdk_.world().app_paused();
    note("closed");
  });
  ad.on_paid_event.subscribe([this](const AdValue&) { note("paid"); });
  if constexpr (std::is_same_v<Ad, RewardedAd>) {
    ad.on_user_earned_reward.subscribe([this](const Reward&) { note("earned"); });
    ad.on_ad_failed_to_show.subscribe([this](const AdError&) { note("failed_show"); });
  }
}

// The completion formats: subscribe as the game does, from inside the completion.
void AnyAd::subscribe_full_screen() {
  auto present = [this] {
    paused_at_open_ = sdk_.world().app_paused();
    note("opened");
  };
  auto dismiss = [this] {
    paused_at_close_ = sdk_.world().app_paused();
    note("closed");
  };
  auto paid = [this](const AdValue&) { note("paid"); };
  auto failed = [this](const AdError&) { note("failed_show"); };
  if (auto& ad = rewarded_interstitial_) {
    ad->on_ad_did_present_full_screen_content.subscribe(present);
    ad->on_ad_did_dismiss_full_screen_content.subscribe(dismiss);
    ad->on_paid_event.subscribe(paid);
    ad->on_ad_failed_to_present_full_screen_content.subscribe(failed);
  }
  if (auto& ad = app_open_) {
    ad->on_ad_did_present_full_screen_content.subscribe(present);
    ad->on_ad_did_dismiss_full_screen_content.subscribe(dismiss);
    ad->on_paid_event.subscribe(paid);
    ad->on_ad_failed_to_present_full_screen_content.subscribe(failed);
    ad->on_ad_did_record_impression.subscribe([this] { note("impression"); });
  }
}

void AnyAd::load() {
  switch (kind_) {
    case AdKind::Interstitial: interstitial_->load_ad({}); break;
    case AdKind::Rewarded: rewarded_->load_ad({}); break;
    case AdKind::Banner: banner_->load_ad({}); break;
    case AdKind::RewardedInterstitial:
      RewardedInterstitialAd::load(sdk_, unit_id_, {}, [this](std::shared_ptr<RewardedInterstitialAd> ad, const AdError* e) {
        // A non-null error means the load failed; the ad is then neither stored nor subscribed.
        if (e) return note("failed");
        {
          // The lock covers only the assignment. It has to be released before note runs, because
          // note locks the same mutex.
          std::lock_guard lock(mutex_);
          rewarded_interstitial_ = std::move(ad);
        }
        // The handlers are attached before "loaded" is noted, so a test that waits for that word
        // can show the ad at once without missing an event.
        subscribe_full_screen();
        note("loaded");
      });
      break;
    case AdKind::AppOpen:
      AppOpenAd::load(sdk_, unit_id_, true, {}, [this](std::shared_ptr<AppOpenAd> ad, const AdError* e) {
        if (e) return note("failed");
        {
          std::lock_guard lock(mutex_);
          app_open_ = std::move(ad);
        }
        subscribe_full_screen();
        note("loaded");
      });
      break;
  }
}

// One kind fills one pointer, so at most one of these lines acts. Before a load has completed, the
// two completion formats have no ad and nothing happens. The rewarded interstitial reports its
// reward through the callback given to show and not through an event.
void AnyAd::show() {
  if (interstitial_) interstitial_->show();
  if (rewarded_) rewarded_->show();
  if (banner_) banner_->show();
  if (rewarded_interstitial_) rewarded_interstitial_->show([this](const Reward&) { note("earned"); });
  if (app_open_) app_open_->show();
}

// The pointers stay set, so the probe can still be asked about an ad after it was destroyed.
void AnyAd::destroy() {
  if (interstitial_) interstitial_->destroy();
  if (rewarded_) rewarded_->destroy();
  if (banner_) banner_->destroy();
  if (rewarded_interstitial_) rewarded_interstitial_->destroy();
  if (app_open_) app_open_->destroy();
}

bool AnyAd::is_loaded() const {
  if (interstitial_) return interstitial_->is_loaded();
  if (rewarded_) return rewarded_->is_loaded();
  // For the other three formats the answer is whether "loaded" was ever heard, so it doesn't turn
  // false again after a show or a destroy.
  return heard("loaded");
}

// Both lists grow under one lock, so entry i of the threads belongs to entry i of the journal.
void AnyAd::note(const std::string& line) {
  std::lock_guard lock(mutex_);
  journal_.push_back(line);
  threads_.push_back(std::this_thread::get_id());
}

// Returns a copy made under the lock, so the caller can go through it while new events arrive.
std::vector<std::string> AnyAd::journal() const {
  std::lock_guard lock(mutex_);
  return journal_;
}

int AnyAd::count(const std::string& line) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count(journal_.begin(), journal_.end(), line));
}

std::vector<std::thread::id> AnyAd::handler_threads() const {
  std::lock_guard lock(mutex_);
  return threads_;
}

}  // namespace ads_test
