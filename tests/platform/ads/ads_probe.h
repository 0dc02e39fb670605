#pragma once
// Test helpers for the simulated ads SDK: a world with the SDK installed, and one probe
// that drives any advert format and writes what it hears into a journal.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/sdk_thread.h"
#include "support/recorder.h"
#include "support/test_world.h"

namespace ads_test {

using platform::AdKind;
using platform::MobileAds;

struct AdsWorld {
  testing_support::TestWorld tw;
  std::shared_ptr<MobileAds> ads = std::make_shared<MobileAds>(tw.world());
  std::thread::id main_thread = std::this_thread::get_id();

  AdsWorld() { tw->set_service(ads); }
  MobileAds& sdk() { return *ads; }
  // Runs 60 fps frames until `done` holds; the number of frames (0 if it already
  // holds), or -1 after `limit`.
  template <class Pred>
  int frames_until(Pred done, int limit = 2000) {
    if (done()) return 0;
    for (int n = 1; n <= limit; ++n) {
      tw.frames(1);
      if (done()) return n;
    }
    return -1;
  }
  // A behaviour whose journal shows the app's pause and resume callbacks.
  testing_support::Recorder& recorder() {
    auto& r = tw->create_object("recorder").add_component<testing_support::Recorder>();
    tw.frames(1);
    return r;
  }
};

// One advert of any format, with every event it raises written to the journal.
class AnyAd {
 public:
  AnyAd(MobileAds& sdk, AdKind kind, std::string unit_id);
  ~AnyAd();

  void load();
  void show();
  void destroy();
  bool is_loaded() const;  // the completion formats: whether one was delivered

  // Journal lines: loaded, failed, opened, paid, impression, earned, closed, failed_show.
  std::vector<std::string> journal() const;
  int count(const std::string& line) const;
  bool heard(const std::string& line) const { return count(line) > 0; }
  // The threads the handlers ran on, and whether the app was paused at open and close.
  std::vector<std::thread::id> handler_threads() const;
  bool paused_when_opened() const { return paused_at_open_; }
  bool paused_when_closed() const { return paused_at_close_; }

 private:
  void note(const std::string& line);
  void subscribe_full_screen();
  template <class Ad>
  void subscribe_ad(Ad& ad);

  MobileAds& sdk_;
  AdKind kind_;
  std::string unit_id_;
  std::unique_ptr<platform::InterstitialAd> interstitial_;
  std::unique_ptr<platform::RewardedAd> rewarded_;
  std::unique_ptr<platform::BannerView> banner_;
  std::shared_ptr<platform::RewardedInterstitialAd> rewarded_interstitial_;
  std::shared_ptr<platform::AppOpenAd> app_open_;
  mutable std::mutex mutex_;
  std::vector<std::string> journal_;
  std::vector<std::thread::id> threads_;
  std::atomic<bool> paused_at_open_{false};
  std::atomic<bool> paused_at_close_{false};
};

// The SDK threads not yet finished. The process's own thread list is no measure: the
// system may list a thread for a moment after it was joined.
inline int sdk_threads() { return platform::SdkThread::running(); }

}  // namespace ads_test
