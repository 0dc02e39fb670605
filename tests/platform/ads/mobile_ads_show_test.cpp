/*
 * Takes full-screen adverts and banners through show, reward, close and refresh in stepped frames,
 * and checks how they pause and resume the app. A full-screen test loads its advert with load_now,
 * shows it and runs frames until the journal or the app's pause state changes. The screen counts
 * as taken from show() on, but the opened event comes only in the next frame, so tests run one
 * frame before looking for it. Unless a test sets them, the show time is 3 s and the watch time 5
 * s.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads_probe.h"

namespace {

using namespace ads_test;
using platform::AdRecord;

// A loaded advert of the kind, with frames run up to its loaded event.
void load_now(AdsWorld& w, AnyAd& ad) {
  ad.load();
  // A fatal assertion needs a function returning void and ends only this helper, not the calling
  // test. Asking for more than 0 also rejects an answer given inside load().
  ASSERT_GT(w.frames_until([&] { return ad.heard("loaded"); }), 0);
}

// Recorder lines carry the prefix "r:", so passing "pause" counts the lines "r:pause".
int pauses(const testing_support::Recorder& r, const char* what) {
  return static_cast<int>(std::count(r.journal->begin(), r.journal->end(), std::string("r:") + what));
}

TEST(MobileAdsShow, FullScreenAdvertPausesTheAppUntilItCloses) {
  struct Case {
    AdKind kind;
    int frames_open;  // 3 s show time; a rewarded format waits for its 5 s watch time
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {AdKind::Interstitial, 180, {"loaded", "opened", "paid", "closed"}},
      {AdKind::AppOpen, 180, {"loaded", "opened", "impression", "paid", "closed"}},
      {AdKind::Rewarded, 300, {"loaded", "opened", "paid", "earned", "closed"}},
      {AdKind::RewardedInterstitial, 300, {"loaded", "opened", "paid", "earned", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    AdsWorld w;
    // The recorder has to exist before the advert opens, or it would miss the pause callback
    // counted below.
    auto& rec = w.recorder();
    AnyAd ad(w.sdk(), c.kind, "unit");
    load_now(w, ad);
    ad.show();
    EXPECT_TRUE(w.sdk().full_screen_showing());
    EXPECT_FALSE(ad.heard("opened"));  // raised at the next frame, after the pause
    w.tw.frames(1);
    EXPECT_TRUE(ad.heard("opened"));
    EXPECT_TRUE(ad.paused_when_opened());
    EXPECT_EQ(pauses(rec, "pause"), 1);
    EXPECT_TRUE(w.tw->app_paused());

    // The opening frame has already run, so the count starts there: 3 s × 60 = 180, or 5 s × 60 =
    // 300 for a rewarded format, whose watch time outlasts the show time.
    EXPECT_EQ(w.frames_until([&] { return !w.tw->app_paused(); }), c.frames_open);
    EXPECT_TRUE(ad.paused_when_closed());  // closed is raised before the app comes back
    EXPECT_EQ(pauses(rec, "resume"), 1);
    EXPECT_EQ(ad.journal(), c.events);
    EXPECT_FALSE(w.sdk().full_screen_showing());
    // For the completion formats is_loaded() tells whether an advert was delivered, not whether it
    // can still be shown, so only the other two are checked for having used theirs up.
    if (c.kind == AdKind::Interstitial || c.kind == AdKind::Rewarded) {
      EXPECT_FALSE(ad.is_loaded());
    }
    EXPECT_EQ(w.sdk().count(AdRecord::What::Show, "unit"), 1u);
  }
}

TEST(MobileAdsShow, ShowTimeZeroWaitsForTheCloseButton) {
  AdsWorld w;
  w.sdk().simulation().show_time = 0;
  auto& rec = w.recorder();
  AnyAd ad(w.sdk(), AdKind::Interstitial, "unit");
  load_now(w, ad);
  ad.show();
  // Ten times the default show time, so a zero taken as "close at once" or swapped for the default
  // would show here.
  w.tw.run_for(30);
  EXPECT_TRUE(w.tw->app_paused());
  EXPECT_FALSE(ad.heard("closed"));
  // The close gets one frame to take effect: the event and the resume are checked after that
  // frame, not straight after the call.
  w.sdk().close_full_screen();
  w.tw.frames(1);
  EXPECT_TRUE(ad.heard("closed"));
  EXPECT_FALSE(w.tw->app_paused());
  EXPECT_EQ(pauses(rec, "resume"), 1);
  w.sdk().close_full_screen();  // nothing on screen: nothing happens
  w.tw.frames(2);
  EXPECT_EQ(ad.count("closed"), 1);
}

// Skipping ends a rewarded video without a reward: at show_time when that comes
// before the reward point, else at once; show_time 0 waits for the close button.
TEST(MobileAdsShow, RewardComesAfterTheWatchTimeUnlessThePlayerSkips) {
  struct Case {
    bool watch_in_full;
    double show_time;
    bool earned;
    int frames_open;  // -1: still open after 20 s
  };
  // Watched in full, a show time of 3 s stretches to the reward at 300 frames, while 8 s closes at
  // 480, well after it. Skipped, 3 s closes at 180, but 6 s lies beyond the 5 s reward point, so
  // the advert closes one frame after opening.
  const Case cases[] = {
      {true, 3, true, 300}, {true, 8, true, 480}, {true, 0, true, -1},
      {false, 3, false, 180}, {false, 6, false, 1}, {false, 0, false, -1},
  };
  for (AdKind kind : {AdKind::Rewarded, AdKind::RewardedInterstitial})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " full " << c.watch_in_full << " show "
                                      << c.show_time);
      AdsWorld w;
      w.sdk().simulation().watch_in_full = c.watch_in_full;
      w.sdk().simulation().show_time = c.show_time;
      AnyAd ad(w.sdk(), kind, "unit");
      load_now(w, ad);
      ad.show();
      w.tw.frames(1);
      // The cap of 400 lies past the 300 at which the reward is due. A skipped video has no reward
      // to wait for, so -1 stands for none.
      int earned_at = c.watch_in_full ? w.frames_until([&] { return ad.heard("earned"); }, 400) : -1;
      if (c.earned) {
        EXPECT_EQ(earned_at, 300);
      }
      int closed_at = w.frames_until([&] { return ad.heard("closed"); }, 1200);
      EXPECT_EQ(ad.heard("earned"), c.earned);
      if (c.frames_open < 0) {
        EXPECT_EQ(closed_at, -1);
        EXPECT_TRUE(w.tw->app_paused());
      } else {
        // closed_at counts on from the frame of the reward, so the two are added: a show time of 8
        // s gives 180 + 300 = 480, and 3 s gives 0 + 300, as reward and close share a frame.
        // Without a reward the -1 counts as 0.
        EXPECT_EQ(closed_at + std::max(earned_at, 0), c.frames_open);
        EXPECT_FALSE(w.tw->app_paused());
      }
    }
}

TEST(MobileAdsShow, ClosingBeforeTheRewardPointPaysNothing) {
  AdsWorld w;
  // Keeps the advert open until the test closes it, so the close is the only thing that can end
  // it.
  w.sdk().simulation().show_time = 0;
  AnyAd ad(w.sdk(), AdKind::Rewarded, "unit");
  load_now(w, ad);
  ad.show();
  // Two seconds is short of the 5 s reward point, while the 10 s run after the close goes past it
  // and would catch a reward timer left running.
  w.tw.run_for(2);
  w.sdk().close_full_screen();
  w.tw.run_for(10);
  EXPECT_EQ(ad.journal(), (std::vector<std::string>{"loaded", "opened", "paid", "closed"}));
  EXPECT_FALSE(w.tw->app_paused());
}

TEST(MobileAdsShow, ShowWithoutALoadedAdvertFailsToShow) {
  struct Case {
    AdKind kind;
    bool raises_failure;  // the interstitial has no such event
  };
  for (Case c : {Case{AdKind::Interstitial, false}, Case{AdKind::Rewarded, true},
                 Case{AdKind::RewardedInterstitial, true}, Case{AdKind::AppOpen, true}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    AdsWorld w;
    AnyAd ad(w.sdk(), c.kind, "unit");
    load_now(w, ad);
    ad.show();
    w.tw.frames(1);
    ad.show();  // no longer loaded
    w.tw.frames(1);
    EXPECT_EQ(ad.count("failed_show"), c.raises_failure ? 1 : 0);
    EXPECT_EQ(ad.count("opened"), 1);
    // A refused show is logged as well, so both calls count.
    EXPECT_EQ(w.sdk().count(AdRecord::What::Show, "unit"), 2u);
    // Six seconds outlasts both the 3 s show time and the 5 s watch time, so each format has
    // closed by then.
    w.tw.run_for(6);
    EXPECT_EQ(ad.count("closed"), 1);
    EXPECT_FALSE(w.tw->app_paused());
  }
}

TEST(MobileAdsShow, OnlyOneFullScreenAdvertAtATime) {
  AdsWorld w;
  AnyAd first(w.sdk(), AdKind::Interstitial, "first"), second(w.sdk(), AdKind::Rewarded, "second");
  load_now(w, first);
  load_now(w, second);
  // Both calls come before the next frame, when first has not raised opened yet. The second is
  // refused all the same, because the first show() already holds the screen.
  first.show();
  second.show();
  w.tw.frames(1);
  EXPECT_TRUE(first.heard("opened"));
  EXPECT_TRUE(second.heard("failed_show"));
  EXPECT_FALSE(second.heard("opened"));
  EXPECT_TRUE(second.is_loaded());  // a refused show keeps the advert
  // Three seconds from the opening frame brings the close of first, which frees the screen for
  // second.
  w.tw.run_for(3);
  EXPECT_TRUE(first.heard("closed"));
  second.show();
  w.tw.frames(1);
  EXPECT_TRUE(second.heard("opened"));
}

TEST(MobileAdsShow, AnAdvertDestroyedOnScreenStillGivesTheAppBack) {
  AdsWorld w;
  AnyAd ad(w.sdk(), AdKind::Interstitial, "unit");
  load_now(w, ad);
  ad.show();
  w.tw.frames(1);
  ad.destroy();
  // The app has to be back once the usual 3 s are over though no closed event is raised, so the
  // resume must not depend on the advert object or its handlers.
  w.tw.run_for(3);
  EXPECT_FALSE(ad.heard("closed"));
  EXPECT_FALSE(w.tw->app_paused());
  EXPECT_FALSE(w.sdk().full_screen_showing());
}

TEST(MobileAdsBanner, VisibleBannerRefreshesItself) {
  AdsWorld w;
  bool fill = true;
  // fill is read at each request, so flipping the variable later decides how the next refresh
  // ends.
  w.sdk().simulation().fill = [&](AdKind, const std::string&) { return fill; };
  platform::BannerView banner(w.sdk(), "strip", platform::AdSize::medium_rectangle(), platform::AdPosition::Top);
  int loaded = 0, failed = 0, paid = 0;
  banner.on_banner_ad_loaded.subscribe([&] { ++loaded; });
  banner.on_banner_ad_load_failed.subscribe([&](const platform::AdError&) { ++failed; });
  banner.on_ad_paid.subscribe([&](const platform::AdValue&) { ++paid; });
  EXPECT_FALSE(banner.visible());
  EXPECT_EQ(banner.size(), platform::AdSize::medium_rectangle());
  banner.load_ad({});
  w.tw.run_for(0.5);
  EXPECT_EQ(loaded, 1);
  // A banner is paid when it loads, even while hidden.
  EXPECT_EQ(paid, 1);
  w.tw.run_for(120);
  EXPECT_EQ(loaded, 1);  // hidden: no refresh

  banner.show();
  EXPECT_TRUE(banner.visible());
  // The refresh period is 60 s, or 3600 frames, counted from show() and not from the load two
  // minutes earlier. The limit is raised to 4000 because the default of 2000 would give up first.
  EXPECT_EQ(w.frames_until([&] { return loaded == 2; }, 4000), 3600);
  EXPECT_EQ(paid, 2);
  fill = false;
  w.tw.run_for(60);
  EXPECT_EQ(failed, 1);
  fill = true;
  banner.set_position(platform::AdPosition::BottomLeft);
  EXPECT_EQ(banner.position(), platform::AdPosition::BottomLeft);
  banner.hide();
  // Three refresh periods pass while hidden. With fill back on, a refresh would raise loaded to 3.
  w.tw.run_for(180);
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(w.sdk().count(AdRecord::What::Request, "strip"), 1u);  // refreshes are the SDK's own
  EXPECT_EQ(w.sdk().count(AdRecord::What::Show, "strip"), 1u);

  banner.show();
  banner.destroy();
  EXPECT_EQ(w.sdk().live_objects(), 0u);
  // Destroyed while visible: a refresh still scheduled would come twice in these 120 s and change
  // loaded.
  w.tw.run_for(120);
  EXPECT_EQ(loaded, 2);
}

}  // namespace
