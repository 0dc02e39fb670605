// Every line and ad event of one rewarded video, rewarded interstitial and video
// interstitial, format by format and tier by tier: the request, the steps down on no
// fill, the show, the reward, the close and the next request.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/store/prefs_store.h"
#include "tier_case.h"

namespace {

using namespace admanager_test;
using E = game::AdmobGAEvents;

// Each case names a format, the tier that gets an advert and whether the video is watched to the
// end, together with the exact log lines and ad events expected. One parameterised test refuses
// the tiers above the chosen one, then loads, shows and closes an advert of that format. Both
// lists are compared whole, so a missing, extra or swapped step fails the case. The reward
// callback writes to the same log as the manager, which fixes the place of the payment among the
// other steps.
enum class Format { Rewarded, RewardedInterstitial, Video };

// Written by the test's own reward callback and listed in the expected lines, so a payment at the
// wrong moment fails the comparison even when the number of payments is right.
constexpr const char* kPaid = "test: the reward was paid";

using TierCase = admanager_test::TierCase<Format, bool>;  // extra: the video is watched in full

// kNames follows the order of Format's enumerators, so a new format needs its name at the same
// place and a larger array. The names are the keys that refuse() and shows() take, and a wrong one
// would refuse or count another format's units.
const char* format_of(Format f) {
  static constexpr std::array<const char*, 3> kNames = {"rewarded", "rewarded_interstitial", "video"};
  return format_name(f, kNames);
}

// Each entry holds the test name, format, filling tier, whether the video is watched in full, the
// lines and the events. A kMedium case, for example, starts with a High request and its
// NoInventory, goes on to the Medium request, and shows the Medium advert. For the two rewarded
// formats the last entry is a High request again, because after a close the waterfall starts over
// from the top whatever tier was shown.
std::vector<TierCase> cases() {
  // A refused tier's NoInventory line ends in the text of a default AdError; building it here
  // keeps the lists in step with to_string().
  const std::string err = platform::AdError{}.to_string();
  // Only the rewarded interstitial writes this extra line, once per refused tier and just before
  // the manager's own NoInventory line: once in the Medium case, twice in the Low one.
  const std::string sdk_failed = "Failed to load the ad. (reason: No fill.)";
  // The pair a rewarded video's show writes when it has an advert, between WillDisplay and
  // Displayed. With nothing loaded the second line is one of zeros instead.
  const Lines shown = {"Reward ?????????????????", "Reward 111111111111111111"};
  // Lines and events do not pair off one to one. RewardedMedium has 14 lines and 10 events:
  // BindRewarded2, the two "Reward" lines and the payment have no event. The rewarded
  // interstitial's Loaded lines have none either. The payment also moves: before the Closed line
  // for a rewarded video, after it for a rewarded interstitial. The text must match to the letter,
  // uneven endings included: the Medium rewarded video closes with a plain "Closed", and the Low
  // one's display line ends in "_L_ecpm".
  return {
      {"RewardedHigh", Format::Rewarded, kHigh, true,
       {"GG >> Admob:rad:LoadRequest_H_Ecpm", "GG >> Admob:rad:Loaded_H_Ecpm", "GG >> Admob:rad:ShowCall",
        "GG >> Admob:rad:WillDisplay", shown[0], shown[1], "GG >> Admob:rad:Displayed_H_Ecpm",
        "GG >> give reward to user after watching rAd_H_Ecpm", kPaid, "GG >> Admob:rad:Closed_H_Ecpm",
        "GG >> Admob:rad:LoadRequest_H_Ecpm"},
       {E::LoadRewardedAd_H_Ecpm, E::RewardedAdLoaded_H_Ecpm, E::ShowRewardedAd_H_Ecpm,
        E::RewardedAdWillDisplay_H_Ecpm, E::RewardedAdDisplayed_H_Ecpm, E::RewardedAdReward_H_ECPM,
        E::RewardedAdClosed_H_ECPM, E::LoadRewardedAd_H_Ecpm}},
      {"RewardedMedium", Format::Rewarded, kMedium, true,
       {"GG >> Admob:rad:LoadRequest_H_Ecpm", "GG >> Admob:rad:NoInventory_H_Ecpm :: " + err,
        "GG >> Admob:rad:LoadRequest_M_Ecpm", "GG >>BindRewarded2", "GG >> Admob:rad:Loaded_M_Ecpm",
        "GG >> Admob:rad:ShowCall_M_Ecpm", "GG >> Admob:rad:WillDisplay_M_Ecpm", shown[0], shown[1],
        "GG >> Admob:rad:Displayed_M_Ecpm", "GG >> give reward to user after watching rAd_M_Ecpm", kPaid,
        "GG >> Admob:rad:Closed", "GG >> Admob:rad:LoadRequest_H_Ecpm"},
       {E::LoadRewardedAd_H_Ecpm, E::RewardedAdNoInventory_H_ECPM, E::LoadRewardedAd_M_Ecpm,
        E::RewardedAdLoaded_M_Ecpm, E::ShowRewardedAd_M_Ecpm, E::RewardedAdWillDisplay_M_Ecpm,
        E::RewardedAdDisplayed_M_Ecpm, E::RewardedAdReward_M_ECPM, E::RewardedAdClosed_M_ECPM,
        E::LoadRewardedAd_H_Ecpm}},
      {"RewardedLow", Format::Rewarded, kLow, true,
       {"GG >> Admob:rad:LoadRequest_H_Ecpm", "GG >> Admob:rad:NoInventory_H_Ecpm :: " + err,
        "GG >> Admob:rad:LoadRequest_M_Ecpm", "GG >>BindRewarded2", "GG >> Admob:rad:NoInventory_M_Ecpm :: " + err,
        "GG >> Admob:rad:LoadRequest_L_Ecpm", "GG >> Admob:rad:Loaded_L_Ecpm", "GG >> Admob:rad:ShowCall_L_Ecpm",
        "GG >> Admob:rad:WillDisplay_L_Ecpm", shown[0], shown[1], "GG >> Admob:rad:Displayed_L_ecpm",
        "GG >> give reward to user after watching rAd_L_Ecpm", kPaid, "GG >> Admob:rad:Closed_L_Ecpm",
        "GG >> Admob:rad:LoadRequest_H_Ecpm"},
       {E::LoadRewardedAd_H_Ecpm, E::RewardedAdNoInventory_H_ECPM, E::LoadRewardedAd_M_Ecpm,
        E::RewardedAdNoInventory_M_ECPM, E::LoadRewardedAd_L_Ecpm, E::RewardedAdLoaded_L_Ecpm,
        E::ShowRewardedAd_L_Ecpm, E::RewardedAdWillDisplay_L_Ecpm, E::RewardedAdDisplayed_L_Ecpm,
        E::RewardedAdReward_L_ECPM, E::RewardedAdClosed_L_ECPM, E::LoadRewardedAd_H_Ecpm}},
      // A player who closes early gets no reward and no notice.
      {"RewardedMediumSkipped", Format::Rewarded, kMedium, false,
       {"GG >> Admob:rad:LoadRequest_H_Ecpm", "GG >> Admob:rad:NoInventory_H_Ecpm :: " + err,
        "GG >> Admob:rad:LoadRequest_M_Ecpm", "GG >>BindRewarded2", "GG >> Admob:rad:Loaded_M_Ecpm",
        "GG >> Admob:rad:ShowCall_M_Ecpm", "GG >> Admob:rad:WillDisplay_M_Ecpm", shown[0], shown[1],
        "GG >> Admob:rad:Displayed_M_Ecpm", "GG >> Admob:rad:Closed", "GG >> Admob:rad:LoadRequest_H_Ecpm"},
       {E::LoadRewardedAd_H_Ecpm, E::RewardedAdNoInventory_H_ECPM, E::LoadRewardedAd_M_Ecpm,
        E::RewardedAdLoaded_M_Ecpm, E::ShowRewardedAd_M_Ecpm, E::RewardedAdWillDisplay_M_Ecpm,
        E::RewardedAdDisplayed_M_Ecpm, E::RewardedAdClosed_M_ECPM, E::LoadRewardedAd_H_Ecpm}},
      // The SDK-side lines come where the SDK delivers them; the rest waits for the main
      // loop, which stands still while the advert keeps the app paused.
      {"RewardedInterstitialHigh", Format::RewardedInterstitial, kHigh, true,
       {"GG >> Admob:riad:LoadRequest_H_Ecpm", "GG >> Admob:riad:Loaded_H_ECPM", "GG >> Admob:riad:ShowCall_H_ECPM",
        "GG >> Admob:riad:WillDisplay_H_ECPM", "Rewarded interstitial ad has presented.",
        "Rewarded interstitial ad has received a paid event.",
        "Rewarded interstitial ad has dismissed presentation.", "GG >> Admob:riad:Displayed_H_Ecpm",
        "GG >> give reward to user after watching riAd_H_Ecpm",
        "GG >> Admob:riad:Closed_H_Ecpm", kPaid, "GG >> Admob:riad:LoadRequest_H_Ecpm"},
       {E::LoadRewardedInterstitialAd_H_ECPM, E::ShowRewardedInterstitialAd_H_ECPM,
        E::RewardedInterstitialAdWillDisplay_H_ECPM, E::RewardedInterstitialAdDisplayed_H_ECPM,
        E::RewardedInterstitialAdReward_H_ECPM, E::RewardedInterstitialAdClosed_H_ECPM,
        E::LoadRewardedInterstitialAd_H_ECPM}},
      // The paid event moves the flags back to High while a Medium advert is up; its
      // dismissal is still handled in full and pays.
      {"RewardedInterstitialMedium", Format::RewardedInterstitial, kMedium, true,
       {"GG >> Admob:riad:LoadRequest_H_Ecpm", sdk_failed, "GG >> Admob:riad:NoInventory_H_Ecpm :: " + err,
        "GG >> Admob:riad:LoadRequest_M_Ecpm", "GG >> Admob:riad:Loaded_M_ECPM", "GG >> Admob:riad:ShowCall_M_ECPM",
        "GG >> Admob:riad:WillDisplay_M_ECPM", "Rewarded interstitial ad has presented.",
        "Rewarded interstitial ad has received a paid event.",
        "Rewarded interstitial ad has dismissed presentation.", "GG >> Admob:riad:Displayed_M_Ecpm",
        "GG >> give reward to user after watching riAd_M_Ecpm",
        "GG >> Admob:riad:Closed_M_Ecpm", kPaid, "GG >> Admob:riad:LoadRequest_H_Ecpm"},
       {E::LoadRewardedInterstitialAd_H_ECPM, E::RewardedInterstitialNoInventory_H_ECPM,
        E::LoadRewardedInterstitialAd_M_ECPM, E::ShowRewardedInterstitialAd_M_ECPM,
        E::RewardedInterstitialAdWillDisplay_M_ECPM, E::RewardedInterstitialAdDisplayed_M_ECPM,
        E::RewardedInterstitialAdReward_M_ECPM, E::RewardedInterstitialAdClosed_M_ECPM,
        E::LoadRewardedInterstitialAd_H_ECPM}},
      // Skipped before the reward point: the dismissal pays all the same.
      {"RewardedInterstitialLowSkipped", Format::RewardedInterstitial, kLow, false,
       {"GG >> Admob:riad:LoadRequest_H_Ecpm", sdk_failed, "GG >> Admob:riad:NoInventory_H_Ecpm :: " + err,
        "GG >> Admob:riad:LoadRequest_M_Ecpm", sdk_failed, "GG >> Admob:riad:NoInventory_M_Ecpm :: " + err,
        "GG >> Admob:riad:LoadRequest_L_Ecpm", "GG >> Admob:riad:Loaded_L_ECPM", "GG >> Admob:riad:ShowCall_L_ECPM",
        "GG >> Admob:riad:WillDisplay_L_ECPM", "Rewarded interstitial ad has presented.",
        "Rewarded interstitial ad has received a paid event.",
        "Rewarded interstitial ad has dismissed presentation.", "GG >> Admob:riad:Displayed_L_Ecpm",
        "GG >> give reward to user after watching riAd_L_Ecpm",
        "GG >> Admob:riad:Closed_L_Ecpm", kPaid, "GG >> Admob:riad:LoadRequest_H_Ecpm"},
       {E::LoadRewardedInterstitialAd_H_ECPM, E::RewardedInterstitialNoInventory_H_ECPM,
        E::LoadRewardedInterstitialAd_M_ECPM, E::RewardedInterstitialNoInventory_M_ECPM,
        E::LoadRewardedInterstitialAd_L_ECPM, E::ShowRewardedInterstitialAd_L_ECPM,
        E::RewardedInterstitialAdWillDisplay_L_ECPM, E::RewardedInterstitialAdDisplayed_L_ECPM,
        E::RewardedInterstitialAdReward_L_ECPM, E::RewardedInterstitialAdClosed_L_ECPM,
        E::LoadRewardedInterstitialAd_H_ECPM}},
      // The video interstitial asks for nothing after a close.
      {"VideoHigh", Format::Video, kHigh, true,
       {"GG >> Admob:vad:LoadRequest_H_ECPM", "GG >> Admob:vad:Loaded", "GG >> Admob:vad:ShowCall_H_Ecpm",
        "GG >> Admob:vad:WillDisplay", "GG >> Admob:vad:Displayed_H_ECPM", "GG >> Admob:vad:Closed"},
       {E::LoadVideoAd_High_ECPM, E::VideoAdLoaded_H_ECPM, E::ShowVideoAd_H_ECPM, E::VideoAdWillDisplay_H_ECPM,
        E::VideoAdDisplayed_H_ECPM, E::VideoAdClosed_High_ECPM}},
      {"VideoMedium", Format::Video, kMedium, true,
       {"GG >> Admob:vad:LoadRequest_H_ECPM", "GG >> Admob:vad:NoInventory :: " + err,
        "GG >> Admob:vad:LoadRequest_M_ECPM", "GG >> Admob:vad:Loaded", "GG >> Admob:vad:ShowCall_M_Ecpm",
        "GG >> Admob:vad:WillDisplay_M_Ecpm", "GG >> Admob:vad:Displayed", "GG >> Admob:vad:Closed"},
       {E::LoadVideoAd_High_ECPM, E::VideoAdNoInventory_H_ECPM, E::LoadVideoAd_Medium_ECPM, E::VideoAdLoaded_M_ECPM,
        E::ShowVideoAd_M_ECPM, E::VideoAdWillDisplay_M_ECPM, E::VideoAdDisplayed_M_ECPM,
        E::VideoAdClosed_Medium_ECPM}},
      {"VideoLow", Format::Video, kLow, true,
       {"GG >> Admob:vad:LoadRequest_H_ECPM", "GG >> Admob:vad:NoInventory :: " + err,
        "GG >> Admob:vad:LoadRequest_M_ECPM", "GG >> Admob:vad:NoInventory :: " + err,
        "GG >> Admob:vad:LoadRequest_L_ECPM", "GG >> Admob:vad:Loaded", "GG >> Admob:vad:ShowCall_L_Ecpm",
        "GG >> Admob:vad:WillDisplay_L_Ecpm", "GG >> Admob:vad:Displayed", "GG >> Admob:vad:Closed"},
       {E::LoadVideoAd_High_ECPM, E::VideoAdNoInventory_H_ECPM, E::LoadVideoAd_Medium_ECPM,
        E::VideoAdNoInventory_M_ECPM, E::LoadVideoAd_Low_ECPM, E::VideoAdLoaded_L_ECPM, E::ShowVideoAd_L_ECPM,
        E::VideoAdWillDisplay_L_ECPM, E::VideoAdDisplayed_L_ECPM, E::VideoAdClosed_Low_ECPM}},
  };
}

// Holds no state; each case builds its own ManagerWorld in the test body, so refusals and settings
// made on it belong to that case.
class RewardedTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(RewardedTiers, WritesEachStepOfTheWaterfall) {
  const TierCase& c = GetParam();
  ManagerWorld m;
  // Refuses only the tiers above the wanted one: a kLow case refuses High and Medium, a kHigh case
  // refuses nothing. The wanted tier is then the first to fill.
  for (int t = kHigh; t < c.tier; ++t) m.refuse(format_of(c.kind), t);
  // Set before the show, since it decides whether the simulated player reaches the reward point.
  m.sdk->simulation().watch_in_full = c.extra;
  // Booted offline, so the start-up requests stay out of the way.
  m.offline();
  m.boot();
  // Needed for the last check: in the start-up scene a resume leaves ForeGroundedAD alone, so it
  // would still be set after the close.
  m.leave_start_scene();
  m.online();
  // After boot, so that the lists begin with the request made below and not with start-up output.
  m.mark();

  int paid = 0;
  // Counts as well as logs: the count catches a double or missing payment, the line shows when it
  // came.
  auto reward = [&paid] {
    ++paid;
    game::Logging::Log(kPaid);
  };
  switch (c.kind) {
    case Format::Rewarded: m.manager->LoadRewardedVideo(); break;
    case Format::RewardedInterstitial: m.manager->LoadRewardedInterstitial(); break;
    case Format::Video: m.manager->LoadVideo(); break;
  }
  // Has to cover the whole way down: in a kLow case two refusals and a third request are answered
  // before the show.
  m.run(2);
  // The show call takes no tier; the manager picks the one that is loaded, which the tier in the
  // ShowCall line and the show count below confirm.
  switch (c.kind) {
    case Format::Rewarded: m.manager->ShowRewardedVideo(reward); break;
    case Format::RewardedInterstitial: m.manager->ShowRewardedInterstitialAd(reward); break;
    case Format::Video: m.manager->ShowVideo(); break;
  }
  m.run(6);  // past the reward point when the player watches
  // The close comes before the comparison because the Closed line, the rewarded interstitial's
  // payment and the next High request all depend on it.
  m.close_ad();

  EXPECT_EQ(m.lines(), c.lines);
  EXPECT_EQ(m.events(), c.events);
  // Counts shows on this tier's unit alone, so an advert shown from another tier would not satisfy
  // it.
  EXPECT_EQ(m.shows(format_of(c.kind), c.tier), 1u);
  // A rewarded interstitial pays on dismissal, watched or not; a rewarded video pays only when
  // watched; a video interstitial takes no callback. So RewardedInterstitialLowSkipped expects 1,
  // while RewardedMediumSkipped and the three video cases expect 0.
  bool pays = c.kind == Format::RewardedInterstitial || (c.kind == Format::Rewarded && c.extra);
  EXPECT_EQ(paid, pays ? 1 : 0);
  // Only the rewarded video tells its caller at once whether an advert is up.
  EXPECT_EQ(m.w.prefs().get_int("LoadReward", -1), c.kind == Format::Rewarded ? 1 : -1);
  EXPECT_FALSE(m.manager->ForeGroundedAD) << "the resume after our own advert consumes it";
}

// The case name becomes part of the test name, so it must be unique within the list and hold only
// letters, digits or underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(EveryFormatAndTier, RewardedTiers, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
