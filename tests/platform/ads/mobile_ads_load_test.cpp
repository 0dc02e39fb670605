/*
 * Checks how the simulated ads SDK answers load requests: after how many frames, with which
 * outcome, and what its request log keeps. Each advert test builds its own AdsWorld, sets fill or
 * latency where it needs to, loads through AnyAd, then steps frames and reads the journal.
 * Expected frame counts are simulated seconds times 60, so the usual 0.5 s is 30 frames. The last
 * two tests cover initialisation and the SDK's clock.
 */
#include <gtest/gtest.h>

#include "ads_probe.h"

namespace {

using namespace ads_test;
using platform::AdRecord;

constexpr AdKind kAllKinds[] = {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::AppOpen,
                                AdKind::Banner};

// Zero latency still takes one frame. frames_until gives 0 when the journal already has a line, so
// the expected 1 also proves that no answer comes inside load() itself.
TEST(MobileAdsLoad, EveryFormatAnswersAfterExactlyTheLatency) {
  struct Case {
    double latency;
    bool fill;
    int frames;
  };
  for (AdKind kind : kAllKinds)
    for (Case c : {Case{0.5, true, 30}, Case{0.5, false, 30}, Case{1.0, true, 60}, Case{0, false, 1}}) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " latency " << c.latency
                                      << " fill " << c.fill);
      AdsWorld w;
      w.sdk().simulation().latency = c.latency;
      // c belongs to the loop and so outlives w, whose SDK holds this lambda.
      w.sdk().simulation().fill = [&](AdKind, const std::string&) { return c.fill; };
      w.tw.frames(7);  // the request need not come at time zero
      AnyAd ad(w.sdk(), kind, "unit");
      ad.load();
      const char* expected = c.fill ? "loaded" : "failed";
      // Waits for the first line of whatever kind, so a wrong outcome at the right frame is told
      // apart from a late one by the next check.
      EXPECT_EQ(w.frames_until([&] { return !ad.journal().empty(); }), c.frames);
      EXPECT_EQ(ad.journal().front(), expected);
      EXPECT_EQ(ad.is_loaded(), c.fill);
      EXPECT_EQ(w.sdk().count(AdRecord::What::Request, "unit"), 1u);
    }
}

TEST(MobileAdsLoad, FillIsDecidedPerUnitId) {
  AdsWorld w;
  // The kind is ignored here, so a banner and an interstitial sharing the unit "empty" both fail.
  w.sdk().simulation().fill = [](AdKind, const std::string& unit) { return unit != "empty"; };
  AnyAd full(w.sdk(), AdKind::Interstitial, "full"), empty(w.sdk(), AdKind::Interstitial, "empty");
  AnyAd banner(w.sdk(), AdKind::Banner, "empty");
  full.load();
  empty.load();
  banner.load();
  w.tw.frames(30);
  EXPECT_EQ(full.journal(), (std::vector<std::string>{"loaded"}));
  EXPECT_EQ(empty.journal(), (std::vector<std::string>{"failed"}));
  EXPECT_EQ(banner.journal(), (std::vector<std::string>{"failed"}));
  // Records keep the order of the load calls: full, empty, banner. count() goes by unit id alone,
  // which is why "empty" comes to 2 over two formats.
  ASSERT_EQ(w.sdk().records().size(), 3u);
  EXPECT_EQ(w.sdk().records()[1].unit_id, "empty");
  EXPECT_EQ(w.sdk().records()[1].kind, AdKind::Interstitial);
  EXPECT_EQ(w.sdk().records()[2].kind, AdKind::Banner);
  EXPECT_EQ(w.sdk().count(AdRecord::What::Request, "empty"), 2u);
}

// The SDK ignores a load while one is in flight (the request still counts: the game
// asked); a load on a loaded advert loads it again.
TEST(MobileAdsLoad, LoadInFlightIsIgnoredAndLoadedAdvertReloads) {
  // The completion formats are left out: their load() delivers a new object, so there is no advert
  // to load again.
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) {
    SCOPED_TRACE(static_cast<int>(kind));
    AdsWorld w;
    AnyAd ad(w.sdk(), kind, "unit");
    ad.load();
    w.tw.frames(10);
    ad.load();
    // The first answer comes at frame 30. Had the load at frame 10 been queued as well, its answer
    // at frame 40 would fall inside these 50 frames and make the count 2.
    w.tw.frames(40);
    EXPECT_EQ(ad.count("loaded"), 1);
    ad.load();
    EXPECT_EQ(w.frames_until([&] { return ad.count("loaded") == 2; }), 30);
    EXPECT_EQ(w.sdk().count(AdRecord::What::Request, "unit"), 3u);
  }
}

TEST(MobileAdsLoad, InitialisationReportsTheAdapterMapOnce) {
  AdsWorld w;
  std::vector<std::string> names;
  int calls = 0;
  w.sdk().initialize([&](const platform::InitializationStatus& status) {
    ++calls;
    for (auto& [name, s] : status.adapters) {
      EXPECT_EQ(s.state, platform::AdapterState::Ready);
      EXPECT_FALSE(s.description.empty());
      names.push_back(name);
    }
  });
  w.sdk().initialize([&](const platform::InitializationStatus&) { ++calls; });  // only the first call initialises
  EXPECT_EQ(w.frames_until([&] { return calls > 0; }), 12);  // 0.2 s
  // One more second gives the second handler time to run if it were merely delayed rather than
  // dropped.
  w.tw.frames(60);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_NE(names[0].find("Applovin"), std::string::npos);
  // Handlers pick an adapter by part of its name, as the threads tests do, so this entry must not
  // match "MobileAds" too.
  EXPECT_EQ(names[0].find("MobileAds"), std::string::npos);
  EXPECT_NE(names[1].find("MobileAds"), std::string::npos);
}

TEST(MobileAdsLoad, UtcNowFollowsRealTimeFromAFixedStart) {
  AdsWorld w;
  const double start = 1767225600;  // 2026-01-01T00:00:00Z
  EXPECT_DOUBLE_EQ(w.sdk().utc_now(), start);
  w.tw->time().set_time_scale(0);  // game time stopped: real time goes on
  w.tw.frames(120);
  // Near 1.77e9 neighbouring doubles lie about 2.4e-7 apart, so the sum of 120 frame steps is
  // compared with a small tolerance.
  EXPECT_NEAR(w.sdk().utc_now(), start + 2, 1e-6);
}

}  // namespace
