// The ads commands of the QA language over the simulated ads SDK: each case is a
// script and the lines it must print (by their start); actions that work print nothing.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "game/ads/AdmobAdsManager.h"
#include "qa_ads_probe.h"

namespace {

using app_test::check_scripts;

// Each wanted text is only the start of a line, so long messages are cut where the list of formats
// or the usage goes on. The number of lines must still match, so the scripts with several bad
// lines also prove that a failed line does not stop the ones after it. Closing when no advert is
// up is not a failure: it prints a note that starts with #.
TEST(QaAds, BadArgumentsAreFailedChecksThatSayWhy) {
  // The tier "all" is accepted by ads fill, which sets rules for many units, but refused by expect
  // ad, which counts one unit. Times must lie in 0 to 100000 seconds, so -1 and 200000 both fail.
  check_scripts({
      {"ads fill banner high no", {"FAIL 1: ads fill banner high no: unknown advert format \"banner\" (formats: "
                                   "interstitial interstitial_set2 static_interstitial video rewarded"}},
      {"ads fill interstitial top no", {"FAIL 1: ads fill interstitial top no: the tier must be high, medium, low or "
                                        "all, not \"top\""}},
      {"ads fill interstitial high maybe", {"FAIL 1: ads fill interstitial high maybe: fill must be yes or no"}},
      {"ads fill interstitial high",
       {"FAIL 1: ads fill interstitial high: usage: ads fill FORMAT TIER yes|no (FORMAT: interstitial"}},
      {"ads latency -1\nads latency soon\nads latency 200000",
       {"FAIL 1: ads latency -1: the latency must be 0 to 100000 seconds",
        "FAIL 2: ads latency soon: the latency must be a number", "FAIL 3: ads latency 200000: the latency must be"}},
      {"ads show-time -2", {"FAIL 1: ads show-time -2: the show time must be 0 to 100000 seconds"}},
      {"ads watch half\nads watch", {"FAIL 1: ads watch half: the player watches full or skip, not \"half\"",
                                     "FAIL 2: ads watch: usage: ads watch full | skip"}},
      {"ads order sideways\nads order", {"FAIL 1: ads order sideways: the order is reward-first or close-first, not "
                                          "\"sideways\"",
                                          "FAIL 2: ads order: usage: ads order reward-first | close-first"}},
      {"ads close", {"FAIL 1: ads close: the game is not running: add boot first"}},
      {"boot\nads close", {"# ads close did nothing: no full-screen advert is on screen"}},
      {"ads sometimes", {"FAIL 1: ads sometimes: unknown command; ads takes: close, fill, latency, order, show-time, watch"}},
      {"expect ad interstitial high requested 0", {"FAIL 1: expect ad interstitial high requested 0: the game is not"}},
      {"boot\nexpect ad interstitial all requested 1",
       {"FAIL 2: expect ad interstitial all requested 1: the tier must be high, medium, low, not \"all\""}},
      {"boot\nexpect ad all high requested 1", {"FAIL 2: expect ad all high requested 1: unknown advert format"}},
      {"boot\nexpect ad video low loaded 1", {"FAIL 2: expect ad video low loaded 1: expected requested or shown"}},
      {"boot\nexpect ad video low shown -1", {"FAIL 2: expect ad video low shown -1: the count cannot be negative"}},
      {"boot\nexpect ad video low shown", {"FAIL 2: expect ad video low shown: usage: expect ad FORMAT TIER"}},
      {"boot\nexpect banner top shown", {"FAIL 2: expect banner top shown: not a banner format: \"top\""}},
      {"boot\nexpect banner small_banner up", {"FAIL 2: expect banner small_banner up: expected shown or hidden"}},
      {"boot\nexpect banner small_banner shown", {"FAIL 2: expect banner small_banner shown: the ad manager is not"}},
      {"clock advance -5\nclock advance soon\nclock advance", {"FAIL 1: clock advance -5: the clock moves 0 to",
                                                               "FAIL 2: clock advance soon: the time in seconds must",
                                                               "FAIL 3: clock advance: usage: clock advance SECONDS"}},
  });
}

TEST(QaAds, FillRulesBeforeAndAfterBootMatchTheManagersUnitIds) {
  // The three requests use three different tiers, so a rule for one tier can touch at most one of
  // them. The final wait of 1 s is longer than the default latency of 0.5 s, so the answers are in
  // before the counters are read.
  const char* load_all =
      "call AdProbe.LoadInterstitial \"interstitial_high\"\ncall AdProbe.LoadRewarded \"rewarded_medium\"\n"
      "call AdProbe.LoadBanner \"banner_low\"\nwait 1\n";
  // The setup is split so that the same kind of rule can be given on either side of boot. For
  // example, "all all no" followed by "interstitial all yes" leaves the rewarded video and the
  // banner refused, so loaded is 1. A smart_banner rule for low reaches the unit banner_low, which
  // the probe asks for, so 2 load; medium_banner has an id of its own and all 3 still load.
  struct Case {
    std::string setup_before, setup_after;
    int loaded;
  };
  // Three requests each time: an interstitial, a rewarded video and a small banner.
  for (const Case& c : std::vector<Case>{
           {"", "", 3},                                                        // every unit fills by default
           {"ads fill interstitial high no\n", "", 2},                         // given before boot
           {"", "ads fill rewarded medium no\n", 2},                           // given after boot
           {"ads fill interstitial low no\nads fill rewarded high no\n", "", 3},  // other tiers only
           {"ads fill all all no\n", "", 0},
           {"ads fill all all no\nads fill interstitial all yes\n", "", 1},    // later rules win
           {"ads fill interstitial all no\nads fill all all yes\n", "", 3},
           {"ads fill all low no\n", "", 2},                                   // "all" formats, one tier
           {"ads fill smart_banner low no\n", "", 2},                          // small banners share their ids
           {"ads fill medium_banner low no\n", "", 3},
       }) {
    // Each request must end as loaded or failed, so the two counters add up to 3: with 2 loaded,
    // failed must be 1. A request left unanswered would break one of the two checks.
    std::string s = c.setup_before + "boot\n" + c.setup_after + load_all + "expect field AdProbe.loaded == " +
                    std::to_string(c.loaded) + "\nexpect field AdProbe.failed == " + std::to_string(3 - c.loaded);
    SCOPED_TRACE(s);
    auto run = app_test::run_probe_script(s);
    // Looks for FAIL and not for ok lines, because the line numbers of the expectations move with
    // the setup lines.
    EXPECT_EQ(run.all.find("FAIL"), std::string::npos) << run.all;
  }
}

// Requests and shows are counted by unit id together with the kind of advert. The banner_medium
// request is therefore found under adaptive_banner, which shares that id, but not under
// medium_banner. The last line of the first script asks for 2 after a single request, to pin the
// message that names the unit.
TEST(QaAds, ExpectAdCountsRequestsAndShowsOfOneUnit) {
  // In the third script the advert has to be loaded before it can be shown, hence the wait of 1 s;
  // the frame after the show call comes before the count is read.
  check_scripts({
      {"boot\ncall AdProbe.LoadInterstitial \"interstitial_high\"\ncall AdProbe.LoadBanner \"banner_medium\"\n"
       "expect ad interstitial high requested 1\nexpect ad interstitial medium requested 0\n"
       "expect ad static_interstitial high requested 0\nexpect ad interstitial high shown 0\n"
       "expect ad adaptive_banner medium requested 1\nexpect ad medium_banner medium requested 0\n"
       "expect ad interstitial high requested 2",
       {"ok 4", "ok 5", "ok 6", "ok 7", "ok 8", "ok 9",
        "FAIL 10: expect ad interstitial high requested 2: requested once (unit \"interstitial_high\")"}},
      // The rewarded kind does not count an interstitial of the same unit id.
      {"boot\ncall AdProbe.LoadInterstitial \"rewarded_high\"\nexpect ad rewarded high requested 0", {"ok 3"}},
      {"boot\ncall AdProbe.LoadInterstitial \"interstitial_low\"\nwait 1\ncall AdProbe.ShowInterstitial\nframes 1\n"
       "expect ad interstitial low shown 1",
       {"ok 6"}},
  });
}

// Each setting is checked on both sides of its limit. With a latency of 2 nothing has loaded after
// 1.9 s, and the advert is there after 2.1 s. With a show time of 1 the advert is still open after
// 0.5 s and closed after 1.5 s. The scripts that keep the default show time of 3 s wait 10 s, so
// the close has surely come.
TEST(QaAds, LatencyShowTimeAndWatchReachTheSdk) {
  // In the order script the counters run on over both videos. Close-first gives earned 0 after 6
  // s, then closed 1 and earned 1 once the advert is closed. Reward-first then raises earned to 2
  // while closed stays at 1, because the second video is still up.
  check_scripts({
      {"ads latency 2\nboot\ncall AdProbe.LoadInterstitial \"video_high\"\nwait 1.9\nexpect field AdProbe.loaded == 0\n"
       "wait 0.2\nexpect field AdProbe.loaded == 1",
       {"ok 5", "ok 7"}},
      // Show time 0: the advert stays until `ads close`.
      {"ads show-time 0\nboot\ncall AdProbe.LoadInterstitial \"interstitial_high\"\nwait 1\n"
       "call AdProbe.ShowInterstitial\nwait 10\nexpect field AdProbe.closed == 0\nads close\nframes 2\n"
       "expect field AdProbe.closed == 1",
       {"ok 7", "ok 10"}},
      {"ads show-time 1\nboot\ncall AdProbe.LoadInterstitial \"interstitial_high\"\nwait 1\n"
       "call AdProbe.ShowInterstitial\nwait 0.5\nexpect field AdProbe.closed == 0\nwait 1\n"
       "expect field AdProbe.closed == 1",
       {"ok 7", "ok 9"}},
      // A skipping player closes the video before its reward.
      {"ads watch skip\nboot\ncall AdProbe.LoadRewarded \"rewarded_high\"\nwait 1\ncall AdProbe.ShowRewarded\n"
       "wait 10\nexpect field AdProbe.closed == 1\nexpect field AdProbe.earned == 0",
       {"ok 7", "ok 8"}},
      {"boot\ncall AdProbe.LoadRewarded \"rewarded_high\"\nwait 1\ncall AdProbe.ShowRewarded\n"
       "wait 10\nexpect field AdProbe.closed == 1\nexpect field AdProbe.earned == 1",
       {"ok 6", "ok 7"}},
      // The order of a watched video's reward and close, with the advert up until
      // `ads close`: reward-first pays at the reward point; close-first holds the
      // reward until the close and reports it after it. Set after boot, it holds for
      // the next advert shown.
      {"ads show-time 0\nboot\nads order close-first\ncall AdProbe.LoadRewarded \"rewarded_high\"\nwait 1\n"
       "call AdProbe.ShowRewarded\nwait 6\nexpect field AdProbe.earned == 0\nads close\nframes 2\n"
       "expect field AdProbe.closed == 1\nexpect field AdProbe.earned == 1\nads order reward-first\n"
       "call AdProbe.LoadRewarded \"rewarded_high\"\nwait 1\ncall AdProbe.ShowRewarded\nwait 6\n"
       "expect field AdProbe.earned == 2\nexpect field AdProbe.closed == 1",
       {"ok 8", "ok 11", "ok 12", "ok 18", "ok 19"}},
  });
}

TEST(QaAds, RestartKeepsTheSimulationSettings) {
  check_scripts({
      {"ads fill interstitial high no\nads latency 2\nboot\nads fill rewarded high no\nrestart\n"
       "call AdProbe.LoadInterstitial \"interstitial_high\"\ncall AdProbe.LoadRewarded \"rewarded_high\"\n"
       "wait 1.9\nexpect field AdProbe.failed == 0\nwait 0.2\nexpect field AdProbe.failed == 2\n"
       "expect ad interstitial high requested 1",
       {"ok 9", "ok 11", "ok 12"}},
  });
}

// A banner is recorded as soon as it is requested, with no wait, so its time is 0. Before boot the
// dump prints nothing.
TEST(QaAds, DumpAdsPrintsOneJsonLinePerRecord) {
  check_scripts({
      {"dump ads", {}},
      {"boot\ncall AdProbe.LoadBanner \"banner_high\"\ndump ads",
       {"{\"what\":\"request\",\"kind\":\"banner\",\"unit\":\"banner_high\",\"t\":0.0}"}},
  });
}

// Without a catalogue of its own the session asks the game's live ad manager, which
// picks its test or production record when it is created.
TEST(QaAds, UnitIdsComeFromTheLiveAdManagersRecord) {
  app_test::TempDir dir;
  app::SessionOptions o = app_test::probe_session_options(dir.path());
  // Clears the catalogue that probe_session_options put in, so that the lookup goes to the
  // manager.
  o.ad_unit_id = nullptr;
  // The old list function is copied out first, since the new one is stored in the same member and
  // calls it.
  auto scenes = o.build_list;
  o.build_list = [scenes] {
    auto list = scenes();
    // The same holds for the scene's own build step. It is captured by value because the scene is
    // built after this function has returned.
    auto first = list[0].build;
    list[0].build = [first](engine::World& w) {
      first(w);
      auto& m = w.create_object("AdsManager").add_component<game::AdmobAdsManager>();
      // The two records get different ids, so reading the wrong one would show up as
      // live-banner-m.
      m.ADS_Test = true;
      m.TestAdmob_ID.ADMOB_BANNER_AD_ID_MEDIUM__ECPM = "test-banner-m";
      m.AndroidAdmob_ID.ADMOB_BANNER_AD_ID_MEDIUM__ECPM = "live-banner-m";
    };
    return list;
  };
  app::Session session(std::move(o));
  EXPECT_EQ(session.ad_unit_id("small_banner", 1), "");  // no manager before boot
  // The first pass boots and the second restarts, which builds the scene again with a new manager;
  // the lookup must follow it.
  for (int run = 0; run < 2; ++run) {
    // Both arms of the conditional must have type void, so the result of boot() is cast away.
    run == 0 ? (void)session.boot() : session.restart();
    SCOPED_TRACE(run);
    // Tier 1 is the medium tier, and the three small formats read the same field of the record.
    for (const char* f : {"small_banner", "adaptive_banner", "smart_banner"})
      EXPECT_EQ(session.ad_unit_id(f, 1), "test-banner-m");
    // No id was set for this format, so the answer is empty and not the small banner's id.
    EXPECT_EQ(session.ad_unit_id("medium_banner", 1), "");
  }
}

}  // namespace
