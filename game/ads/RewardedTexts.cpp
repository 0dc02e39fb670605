/*
 * Holds four constant tables: console lines and ad events for the rewarded video, and the same
 * pair for the video interstitial. Rows are tiers and columns are the steps of an ad's life from
 * load request to close, so one tier index and one field name select both the line and the event
 * of a step. The accessors at the end hand out the tables by reference.
 */
#include "game/ads/RewardedTexts.h"

namespace game {
namespace {

using E = AdmobGAEvents;

// Entries are matched to fields by position, and the eight fields share one type, so two swapped
// strings would still compile and log the wrong step. The tier suffix is not regular: High has
// none on ShowCall and WillDisplay, Medium none on Closed. A line therefore cannot be built from
// the tier letter.
const std::array<RewardedTierTexts, 3> kRewardedLines = {{
    {"GG >> Admob:rad:LoadRequest_H_Ecpm", "GG >> Admob:rad:Loaded_H_Ecpm", "GG >> Admob:rad:NoInventory_H_Ecpm :: ",
     "GG >> Admob:rad:ShowCall", "GG >> Admob:rad:WillDisplay", "GG >> Admob:rad:Displayed_H_Ecpm",
     "GG >> give reward to user after watching rAd_H_Ecpm", "GG >> Admob:rad:Closed_H_Ecpm"},
    {"GG >> Admob:rad:LoadRequest_M_Ecpm", "GG >> Admob:rad:Loaded_M_Ecpm", "GG >> Admob:rad:NoInventory_M_Ecpm :: ",
     "GG >> Admob:rad:ShowCall_M_Ecpm", "GG >> Admob:rad:WillDisplay_M_Ecpm", "GG >> Admob:rad:Displayed_M_Ecpm",
     "GG >> give reward to user after watching rAd_M_Ecpm", "GG >> Admob:rad:Closed"},
    {"GG >> Admob:rad:LoadRequest_L_Ecpm", "GG >> Admob:rad:Loaded_L_Ecpm", "GG >> Admob:rad:NoInventory_L_Ecpm :: ",
     "GG >> Admob:rad:ShowCall_L_Ecpm", "GG >> Admob:rad:WillDisplay_L_Ecpm", "GG >> Admob:rad:Displayed_L_ecpm",
     "GG >> give reward to user after watching rAd_L_Ecpm", "GG >> Admob:rad:Closed_L_Ecpm"},
}};

// Each event names its tier even where the line does not. For Medium, index 1, the closed line is
// plain "GG >> Admob:rad:Closed" while the event is RewardedAdClosed_M_ECPM.
const std::array<RewardedTierEvents, 3> kRewardedEvents = {{
    {E::LoadRewardedAd_H_Ecpm, E::RewardedAdLoaded_H_Ecpm, E::RewardedAdNoInventory_H_ECPM, E::ShowRewardedAd_H_Ecpm,
     E::RewardedAdWillDisplay_H_Ecpm, E::RewardedAdDisplayed_H_Ecpm, E::RewardedAdReward_H_ECPM,
     E::RewardedAdClosed_H_ECPM},
    {E::LoadRewardedAd_M_Ecpm, E::RewardedAdLoaded_M_Ecpm, E::RewardedAdNoInventory_M_ECPM, E::ShowRewardedAd_M_Ecpm,
     E::RewardedAdWillDisplay_M_Ecpm, E::RewardedAdDisplayed_M_Ecpm, E::RewardedAdReward_M_ECPM,
     E::RewardedAdClosed_M_ECPM},
    {E::LoadRewardedAd_L_Ecpm, E::RewardedAdLoaded_L_Ecpm, E::RewardedAdNoInventory_L_ECPM, E::ShowRewardedAd_L_Ecpm,
     E::RewardedAdWillDisplay_L_Ecpm, E::RewardedAdDisplayed_L_Ecpm, E::RewardedAdReward_L_ECPM,
     E::RewardedAdClosed_L_ECPM},
}};

// The video interstitial writes one loaded, no-inventory and closed line for every tier,
// and only its High tier says which tier was displayed.
const std::array<RewardedTierTexts, 3> kVideoLines = {{
    {"GG >> Admob:vad:LoadRequest_H_ECPM", "GG >> Admob:vad:Loaded", "GG >> Admob:vad:NoInventory :: ",
     "GG >> Admob:vad:ShowCall_H_Ecpm", "GG >> Admob:vad:WillDisplay", "GG >> Admob:vad:Displayed_H_ECPM", "",
     "GG >> Admob:vad:Closed"},
    {"GG >> Admob:vad:LoadRequest_M_ECPM", "GG >> Admob:vad:Loaded", "GG >> Admob:vad:NoInventory :: ",
     "GG >> Admob:vad:ShowCall_M_Ecpm", "GG >> Admob:vad:WillDisplay_M_Ecpm", "GG >> Admob:vad:Displayed", "",
     "GG >> Admob:vad:Closed"},
    {"GG >> Admob:vad:LoadRequest_L_ECPM", "GG >> Admob:vad:Loaded", "GG >> Admob:vad:NoInventory :: ",
     "GG >> Admob:vad:ShowCall_L_Ecpm", "GG >> Admob:vad:WillDisplay_L_Ecpm", "GG >> Admob:vad:Displayed", "",
     "GG >> Admob:vad:Closed"},
}};

// std::nullopt holds the reward position so that closed stays in the eighth field; code that walks
// the steps must test for a value first. The events keep the tiers apart where the lines do not:
// all three log "GG >> Admob:vad:Loaded", but index 2 has VideoAdLoaded_L_ECPM.
const std::array<RewardedTierEvents, 3> kVideoEvents = {{
    {E::LoadVideoAd_High_ECPM, E::VideoAdLoaded_H_ECPM, E::VideoAdNoInventory_H_ECPM, E::ShowVideoAd_H_ECPM,
     E::VideoAdWillDisplay_H_ECPM, E::VideoAdDisplayed_H_ECPM, std::nullopt, E::VideoAdClosed_High_ECPM},
    {E::LoadVideoAd_Medium_ECPM, E::VideoAdLoaded_M_ECPM, E::VideoAdNoInventory_M_ECPM, E::ShowVideoAd_M_ECPM,
     E::VideoAdWillDisplay_M_ECPM, E::VideoAdDisplayed_M_ECPM, std::nullopt, E::VideoAdClosed_Medium_ECPM},
    {E::LoadVideoAd_Low_ECPM, E::VideoAdLoaded_L_ECPM, E::VideoAdNoInventory_L_ECPM, E::ShowVideoAd_L_ECPM,
     E::VideoAdWillDisplay_L_ECPM, E::VideoAdDisplayed_L_ECPM, std::nullopt, E::VideoAdClosed_Low_ECPM},
}};

}  // namespace

// The tables have static storage and their views point at string literals, so callers may keep
// references and views. Valid indexes are 0 to 2, which operator[] does not check.
const std::array<RewardedTierTexts, 3>& rewarded_lines() { return kRewardedLines; }
const std::array<RewardedTierEvents, 3>& rewarded_events() { return kRewardedEvents; }
const std::array<RewardedTierTexts, 3>& video_lines() { return kVideoLines; }
const std::array<RewardedTierEvents, 3>& video_events() { return kVideoEvents; }

}  // namespace game
