/*
 * Checks which thread SDK events run on, how handlers pass work to the main loop, and what is left
 * when adverts or the SDK are destroyed. Handlers run on the SDK's thread while a frame is run,
 * and run_on_main_thread() queues work that starts the same frame's game code. Tests read results
 * after frames() returns, when that frame's events and posted work are done. Traffic keeps many
 * adverts cycling for the long mixed run, and the last test destroys the SDK before its adverts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ads_probe.h"

namespace {

using namespace ads_test;
using namespace platform;

TEST(MobileAdsThreads, HandlersRunOffTheMainThreadAndPostBackToIt) {
  AdsWorld w;
  // The handler, the posted work and the recorder all write to this one list, so its order is the
  // order in which they ran.
  auto journal = w.recorder().journal;
  InterstitialAd ad(w.sdk(), "unit");
  std::thread::id handler_thread, posted_thread;
  // Zero stands for "not run yet"; the wait below ends when posted_frame is set.
  std::uint64_t handler_frame = 0, posted_frame = 0;
  ad.on_ad_loaded.subscribe([&] {
    handler_thread = std::this_thread::get_id();
    handler_frame = w.tw->time().frame_count();
    journal->push_back("event");
    w.sdk().run_on_main_thread([&] {
      posted_thread = std::this_thread::get_id();
      posted_frame = w.tw->time().frame_count();
      journal->push_back("posted");
    });
  });
  ad.load_ad({});
  // Cleared after load_ad(), so the "event" found below can only come from a frame run afterwards.
  journal->clear();
  ASSERT_GT(w.frames_until([&] { return posted_frame != 0; }), 0);
  EXPECT_NE(handler_thread, w.main_thread);
  EXPECT_EQ(posted_thread, w.main_thread);
  // The event is raised before the frame's game code, which starts with the posted work.
  EXPECT_EQ(posted_frame, handler_frame);
  auto at = std::find(journal->begin(), journal->end(), "event");
  // The next two lines read at[1] and at[2], so the list must hold at least three entries from
  // here on.
  ASSERT_LE(at + 3, journal->end());
  EXPECT_EQ(at[1], "posted");
  EXPECT_EQ(at[2], "r:update");
}

// What the game's ad manager does from SDK callbacks: objects made and loaded inside
// the initialisation, a failed load that asks again, a show, a close that drops the
// advert from inside its own event.
TEST(MobileAdsThreads, HandlersMayCallBackIntoTheSdk) {
  AdsWorld w;
  auto& sdk = w.sdk();
  int attempts = 0;
  // Refuses requests 1 to 3 and fills the fourth, which gives the four requests counted at the
  // end.
  sdk.simulation().fill = [&](AdKind, const std::string&) { return ++attempts > 3; };
  // Guards held, which the initialisation handler fills and the closed handler empties.
  std::mutex mutex;
  std::unique_ptr<InterstitialAd> held;
  std::atomic<bool> loaded_seen_loaded{false}, showing_at_open{false}, closed{false};
  sdk.initialize([&](const InitializationStatus& status) {
    for (auto& [name, s] : status.adapters) {
      if (name.find("Applovin") != std::string::npos) sdk.set_partner_consent(name, true);
      if (name.find("MobileAds") == std::string::npos) continue;
      std::lock_guard lock(mutex);
      held = std::make_unique<InterstitialAd>(sdk, "retry");
      InterstitialAd* ad = held.get();
      // Asking again inside the failed event starts the next request in that same frame, so four
      // attempts take 4 × 30 frames with none lost between them. The pointer is captured by value
      // because the local variable is gone by then; the advert itself lives on in held.
      ad->on_ad_failed_to_load.subscribe([ad](const AdError&) { ad->load_ad({}); });
      ad->on_ad_loaded.subscribe([ad, &loaded_seen_loaded] {
        loaded_seen_loaded = ad->is_loaded();
        ad->show();
      });
      ad->on_ad_opening.subscribe([&] { showing_at_open = sdk.full_screen_showing(); });
      ad->on_ad_closed.subscribe([&] {
        std::lock_guard l(mutex);
        // Destroys the advert whose event is being raised, and with it the event this handler is
        // subscribed to. closed is still reached through the handler's captures afterwards, so the
        // running handler must survive the loss of its owner. Setting closed last means the test
        // sees it only once the object is gone.
        held.reset();
        closed = true;
      });
      ad->load_ad({});
    }
  });
  // 0.2 s initialisation, four half-second requests, the show at the next frame, 3 s open.
  EXPECT_EQ(w.frames_until([&] { return closed.load(); }), 12 + 4 * 30 + 1 + 180);
  EXPECT_EQ(sdk.count(AdRecord::What::Request, "retry"), 4u);
  EXPECT_TRUE(loaded_seen_loaded);
  EXPECT_TRUE(showing_at_open);
  EXPECT_EQ(sdk.live_objects(), 0u);
  EXPECT_FALSE(w.tw->app_paused());
  ASSERT_EQ(sdk.consents().size(), 1u);
  EXPECT_NE(sdk.consents()[0].first.find("Applovin"), std::string::npos);
  EXPECT_TRUE(sdk.consents()[0].second);
}

TEST(MobileAdsThreads, ManyCyclesLeaveOnlyHeldObjectsAliveAndNoThreads) {
  const AdKind kinds[] = {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::AppOpen,
                          AdKind::Banner};
  // Compared as a difference, so SDK threads counted before this test do not matter.
  const int threads_before = sdk_threads();
  {
    AdsWorld w;
    EXPECT_EQ(sdk_threads(), threads_before + 1);
    // Full-screen adverts stay open for 15 frames instead of 180 or 300, which keeps the 32
    // full-screen cycles short.
    w.sdk().simulation().show_time = 0.25;
    w.sdk().simulation().watch_time = 0.25;
    std::vector<std::unique_ptr<AnyAd>> kept;
    for (int i = 0; i < 40; ++i) {
      AdKind kind = kinds[i % 5];
      auto ad = std::make_unique<AnyAd>(w.sdk(), kind, "u" + std::to_string(i));
      ad->load();
      ASSERT_GT(w.frames_until([&] { return ad->heard("loaded"); }), 0);
      ad->show();
      // A banner has no closed event to wait for; it stays up until it is destroyed.
      if (kind != AdKind::Banner) {
        ASSERT_GT(w.frames_until([&] { return ad->heard("closed"); }), 0);
      }
      // Keeps i = 0, 4, 8 and so on to 36: ten adverts, two of each format, as 4 and 5 share no
      // factor. The others are destroyed at the end of their pass and must leave live_objects().
      if (i % 4 == 0) kept.push_back(std::move(ad));
    }
    EXPECT_EQ(w.sdk().live_objects(), kept.size());
    kept.resize(3);
    EXPECT_EQ(w.sdk().live_objects(), 3u);
  }
  // Forty frames is past the 30 a load takes, so these worlds end with an advert loaded but never
  // shown, a state the cycles above do not leave behind.
  for (int i = 0; i < 10; ++i) {
    AdsWorld w;
    AnyAd ad(w.sdk(), kinds[i % 5], "u");
    ad.load();
    w.tw.frames(40);
  }
  EXPECT_EQ(sdk_threads(), threads_before);
}

// Heavy traffic for ThreadSanitizer: adverts of every format raise events while frames
// run, handlers ask again from the SDK thread, and every handler posts to the main loop.
class Traffic {
 public:
  // Handlers and posted work hold a pointer to this object, so it must exist whenever a frame can
  // raise an event.
  explicit Traffic(AdsWorld& w) : w_(w) {}

  // Called by every handler, on the SDK thread.
  void heard() {
    ++raised_;
    if (std::this_thread::get_id() == w_.main_thread) ran_on_main_ = true;
    // The posted half runs on the main loop, so handled_ and posted_off_main_ are plain members,
    // while raised_ and ran_on_main_ are written on the SDK thread and are atomic.
    w_.sdk().run_on_main_thread([this] {
      ++handled_;
      if (std::this_thread::get_id() != w_.main_thread) posted_off_main_ = true;
    });
  }
  // Keeps one advert cycling: a failed load and a close each ask for the next load, while the
  // test's frame loop does the showing. It uses only events that both formats passed in have; the
  // rewarded format's own are subscribed in the test.
  template <class Ad>
  void watch(Ad& ad) {
    ad.on_ad_loaded.subscribe([this] { heard(); });
    ad.on_ad_failed_to_load.subscribe([this, &ad](const AdError&) {
      heard();
      ad.load_ad({});
    });
    ad.on_ad_opening.subscribe([this] { heard(); });
    ad.on_ad_closed.subscribe([this, &ad] {
      heard();
      ad.load_ad({});
    });
    ad.on_paid_event.subscribe([this](const AdValue&) { heard(); });
  }
  // The completion formats keep loading from their own callbacks, as the app-open code does.
  void chain_rewarded_interstitial() {
    RewardedInterstitialAd::load(w_.sdk(), "ri", {}, [this](std::shared_ptr<RewardedInterstitialAd> ad, const AdError* e) {
      heard();
      // A non-null error means there is no advert to use. The nested call only starts a request,
      // whose completion comes in a later frame, so a run of failures does not deepen the stack.
      if (e) return chain_rewarded_interstitial();
      ad->on_ad_did_present_full_screen_content.subscribe([this] { heard(); });
      ad->on_ad_failed_to_present_full_screen_content.subscribe([this](const AdError&) { heard(); });
      ad->on_ad_did_dismiss_full_screen_content.subscribe([this] {
        heard();
        chain_rewarded_interstitial();
      });
      // Handlers are subscribed before the advert is handed over, so the main thread cannot show
      // one nobody listens to yet. The lock is needed because show_delivered() empties the same
      // pointer on the main thread.
      std::lock_guard lock(mutex_);
      ready_ri_ = std::move(ad);
    });
  }
  void chain_app_open() {
    AppOpenAd::load(w_.sdk(), "ao", true, {}, [this](std::shared_ptr<AppOpenAd> ad, const AdError* e) {
      heard();
      if (e) return chain_app_open();
      ad->on_ad_did_record_impression.subscribe([this] { heard(); });
      ad->on_ad_did_dismiss_full_screen_content.subscribe([this] {
        heard();
        chain_app_open();
      });
      std::lock_guard lock(mutex_);
      ready_ao_ = std::move(ad);
    });
  }
  // Main thread: show whatever the completions have delivered.
  void show_delivered() {
    // Held across show(), so show() must not wait for a completion on the SDK thread: that
    // completion may need this same mutex.
    std::lock_guard lock(mutex_);
    if (ready_ri_) {
      // Moving empties ready_ri_, so a delivery is shown at most once, and shown_ri_ then keeps
      // the object alive while it is on screen.
      shown_ri_ = std::move(ready_ri_);
      shown_ri_->show([this](const Reward&) { heard(); });
    }
    if (ready_ao_) {
      shown_ao_ = std::move(ready_ao_);
      shown_ao_->show();
    }
  }

  int raised() const { return raised_; }
  int handled() const { return handled_; }
  bool ran_on_main() const { return ran_on_main_; }
  bool posted_off_main() const { return posted_off_main_; }

 private:
  AdsWorld& w_;
  std::atomic<int> raised_{0};
  int handled_ = 0;  // main loop only
  std::atomic<bool> ran_on_main_{false};
  bool posted_off_main_ = false;
  std::mutex mutex_;
  std::shared_ptr<RewardedInterstitialAd> ready_ri_, shown_ri_;
  std::shared_ptr<AppOpenAd> ready_ao_, shown_ao_;
};

TEST(MobileAdsThreads, ManyAdvertsRaiseEventsWhileFramesRun) {
  AdsWorld w;
  auto& sim = w.sdk().simulation();
  // Three frames of latency, six of show time and three of watch time fit many full cycles into
  // the 1500 frames.
  sim.latency = 3.0 / 60;
  sim.show_time = 0.1;
  sim.watch_time = 0.05;
  int asked = 0;
  // Refuses every third request, whichever advert asked, so failed handlers and their retries run
  // as well as loaded ones.
  sim.fill = [&](AdKind, const std::string&) { return ++asked % 3 != 0; };
  // Declared before the adverts and so destroyed after them, as their handlers point to it.
  Traffic traffic(w);
  std::vector<std::unique_ptr<InterstitialAd>> interstitials;
  std::vector<std::unique_ptr<RewardedAd>> rewarded;
  std::vector<std::unique_ptr<BannerView>> banners;
  for (int i = 0; i < 3; ++i) {
    interstitials.push_back(std::make_unique<InterstitialAd>(w.sdk(), "i" + std::to_string(i)));
    rewarded.push_back(std::make_unique<RewardedAd>(w.sdk(), "r" + std::to_string(i)));
    traffic.watch(*interstitials.back());
    traffic.watch(*rewarded.back());
    rewarded.back()->on_user_earned_reward.subscribe([&](const Reward&) { traffic.heard(); });
    rewarded.back()->on_ad_failed_to_show.subscribe([&](const AdError&) { traffic.heard(); });
    interstitials.back()->load_ad({});
    rewarded.back()->load_ad({});
    banners.push_back(std::make_unique<BannerView>(w.sdk(), "b" + std::to_string(i), AdSize{}, AdPosition::Top));
    banners.back()->on_banner_ad_loaded.subscribe([&] { traffic.heard(); });
    banners.back()->on_banner_ad_load_failed.subscribe([&](const AdError&) { traffic.heard(); });
    banners.back()->show();
  }
  traffic.chain_rewarded_interstitial();
  traffic.chain_app_open();

  for (int frame = 0; frame < 1500; ++frame) {
    w.tw.frames(1);
    // Only one advert can hold the screen, so most of these calls are refused; a refused advert
    // stays loaded and is tried again in the next frame.
    for (auto& ad : interstitials)
      if (ad->is_loaded()) ad->show();
    for (auto& ad : rewarded)
      if (ad->is_loaded()) ad->show();
    // The banners' own refresh comes after 3600 frames, more than this loop runs, so their traffic
    // has to be asked for here.
    if (frame % 20 == 0)
      for (auto& b : banners) b->load_ad({});
    traffic.show_delivered();
  }
  // Let the last advert close, then one frame with nothing shown: everything raised
  // so far has had its posted half run.
  ASSERT_GE(w.frames_until([&] { return !w.sdk().full_screen_showing() && !w.tw->app_paused(); }), 0);
  w.tw.frames(1);
  // Keeps the comparison below from passing on a run that went quiet, where both counts would be
  // equal but tiny.
  EXPECT_GT(traffic.raised(), 1000);
  EXPECT_EQ(traffic.handled(), traffic.raised());
  EXPECT_FALSE(traffic.ran_on_main());
  EXPECT_FALSE(traffic.posted_off_main());
}

TEST(MobileAdsThreads, DestroyingTheSdkWithRequestsInFlightIsClean) {
  const int threads_before = sdk_threads();
  // World and SDK are built apart, not through AdsWorld, so the SDK can be destroyed while the
  // world goes on running.
  testing_support::TestWorld tw;
  auto sdk = std::make_unique<MobileAds>(tw.world());
  // Holds the advert on screen open, so that it is still showing when the SDK goes.
  sdk->simulation().show_time = 0;
  std::atomic<int> heard{0};
  auto hear = [&] { ++heard; };
  InterstitialAd on_screen(*sdk, "screen"), waiting(*sdk, "waiting");
  on_screen.on_ad_loaded.subscribe(hear);
  on_screen.on_ad_closed.subscribe(hear);
  waiting.on_ad_loaded.subscribe(hear);
  BannerView banner(*sdk, "banner", AdSize{}, AdPosition::Bottom);
  banner.on_banner_ad_loaded.subscribe(hear);
  on_screen.load_ad({});
  tw.frames(30);
  on_screen.show();
  tw.frames(1);
  ASSERT_EQ(heard, 1);

  waiting.load_ad({});
  banner.load_ad({});
  banner.show();
  RewardedInterstitialAd::load(*sdk, "ri", {}, [&](auto, const AdError*) { ++heard; });
  AppOpenAd::load(*sdk, "ao", true, {}, [&](auto, const AdError*) { ++heard; });
  sdk->initialize([&](const InitializationStatus&) { ++heard; });
  // Five frames is short of the 12 for initialisation and the 30 for a load, so all five requests
  // are still pending when the SDK is destroyed.
  tw.frames(5);
  ASSERT_TRUE(tw->app_paused()) << "the advert on screen paused the app";
  // The close is asked for, but the SDK goes before a frame can raise it, so the closed handler
  // must stay silent and heard must remain 1.
  sdk->close_full_screen();
  sdk.reset();
  EXPECT_FALSE(tw->app_paused()) << "an advert whose SDK is gone never closes: the app comes back at once";
  // Long enough for each pending answer to have come, had it outlived the SDK.
  tw.frames(120);
  EXPECT_EQ(heard, 1);

  // The adverts outlive the SDK and turn inert.
  waiting.load_ad({});
  waiting.show();
  EXPECT_FALSE(waiting.is_loaded());
  banner.hide();
  banner.show();
  banner.destroy();
  tw.frames(60);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(sdk_threads(), threads_before);
}

}  // namespace
