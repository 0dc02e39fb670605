/*
 * Holds one constant table per interstitial set and hands out the one asked for. A table's lines,
 * events and unit ids are indexed by tier (High, Medium, Low), so one index picks matching entries
 * from all three, and its flags tell the caller where the set departs from the common waterfall.
 * Rows are filled by position: their order must follow the fields of InterstitialTierTexts and
 * InterstitialTierEvents, because two swapped entries of the same type still compile. The views
 * point at string literals and the tables are never changed, so both stay valid for the whole run.
 */
#include "game/ads/InterstitialSets.h"

namespace game {
namespace {

using E = AdmobGAEvents;
// Marks a step that reports no event. It has to be written out in the middle of a row: dropping
// the two in a Set1 row would move the displayed event into show_call and still compile. Set2's
// empty braces give the same value in all 21 places.
constexpr MaybeAdEvent kNone = std::nullopt;

// Set1 reports five of its seven steps; the show call, the coming display and an offline show have
// a line but no event. Its texts are uneven: the show call ends in "Ecpm" for High but "Ecmp" for
// Medium and Low, and High and Low share one WillDisplay line, so that line alone does not tell
// their tiers apart. The unit ids are member pointers, read from an AdmobId only when used:
// unit_ids[1] picks ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM, with whatever value the scene has filled
// in by then.
const InterstitialSetTexts kSet1 = {
    .lines = {{
        {"GG >> Admob:iad:LoadRequest_H_Ecpm", "GG >> Admob:iad:Loaded_H_Ecpm",
         "GG >> Admob:iad:NoInventory_H_Ecpm :: ", "GG >> Admob:iad:ShowCall_H_Ecpm", "GG >> Admob:iad:WillDisplay",
         "GG >> Admob:iad:Displayed_H_Ecpm", "GG >> Admob:iad:Closed_H_Ecpm"},
        {"GG >> Admob:iad:LoadRequest_M_Ecpm", "GG >> Admob:iad:Loaded_M_Ecpm",
         "GG >> Admob:iad:NoInventory_M_Ecpm :: ", "GG >> Admob:iad:ShowCall_M_Ecmp",
         "GG >> Admob:iad:WillDisplay_M_Ecpm", "GG >> Admob:iad:Displayed_M_Ecpm", "GG >> Admob:iad:Closed_M_Ecpm"},
        {"GG >> Admob:iad:LoadRequest_L_Ecpm", "GG >> Admob:iad:Loaded_L_Ecpm",
         "GG >> Admob:iad:NoInventory_L_Ecpm :: ", "GG >> Admob:iad:ShowCall_L_Ecmp", "GG >> Admob:iad:WillDisplay",
         "GG >> Admob:iad:Displayed_L_Ecpm", "GG >> Admob:iad:Closed_L_Ecpm"},
    }},
    .events = {{
        {E::LoadInterstitialHighAd, E::InterstitialAdLoadedHigh, E::InterstitialAdNoInventoryHigh, kNone, kNone,
         E::InterstitialAdDisplayedHigh, E::InterstitialAdClosed_High_ECPM},
        {E::LoadInterstitialMediumAd, E::InterstitialAdLoadedMedium, E::InterstitialAdNoInventoryMedium, kNone, kNone,
         E::InterstitialAdDisplayedMedium, E::InterstitialAdClosed_Medium_ECPM},
        {E::LoadInterstitialLowAd, E::InterstitialAdLoadedLow, E::InterstitialAdNoInventorylow, kNone, kNone,
         E::InterstitialAdDisplayedLow, E::InterstitialAdClosed_Low_ECPM},
    }},
    .offline_line = "GG >> Admob:iad:ShowCall:Offline",
    .offline_event = kNone,
    .writes_failure_text = true,
    .requests_again_after_close = true,
    .requests_before_closed_line = {false, false, false},
    .unit_ids = {&AdmobId::ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM, &AdmobId::ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM,
                 &AdmobId::ADMOB_INTERTITIAL_AD_ID_LOW_ECPM},
};

// Set2's lines carry no "GG >> " prefix and a few of its Medium and Low lines are spelt
// their own way; log readers match them as they are.
const InterstitialSetTexts kSet2 = {
    .lines = {{
        {"Admob:iad_Set2:LoadRequest_H_Ecpm", "Admob:iad_Set2:Loaded_H_Ecpm",
         "Admob:iad_Set2:NoInventory_H_Ecpm :: ", "Admob:iad_Set2:ShowCall_H_Ecpm", "Admob:iad_Set2:WillDisplay",
         "Admob:iad_Set2:Displayed_H_Ecpm", "Admob:iad_Set2:Closed_H_Ecpm"},
        {"Admob:iad_Set2:LoadRequest_M_Ecpm", "Admob:iad_Set2:Loaded_M_Ecpm",
         "Admob:iad_Set2 :NoInventory_M_Ecpm :: ", "Admob:iad_Set2:ShowCall_M_Ecmp",
         "Admob_Set2:iad:WillDisplay_M_Ecpm", "Admob:iad_Set2 :Displayed_M_Ecpm", "Admob:iad_Set2 :Closed_M_Ecpm"},
        {"Admob:iad_Set2:LoadRequest_L_Ecpm", "Admob:iad_Set2:Loaded_L_Ecpm",
         "iad_Set2:NoInventory_L_Ecpm :: ", "Admob:iad_Set2:ShowCall_L_Ecmp", "Admob:iad_Set2:WillDisplay",
         "Admob:iad_Set2:Displayed_L_Ecpm", "Admob:iad_Set2:Closed_L_Ecpm"},
    }},
    .events = {},
    .offline_line = "Admob:iad_Set2:ShowCall:Offline",
    .offline_event = kNone,
    .writes_failure_text = false,
    .requests_again_after_close = true,
    .requests_before_closed_line = {true, false, false},
    .unit_ids = {&AdmobId::ADMOB_INTERTITIAL_Set2_AD_ID_HIGH_ECPM, &AdmobId::ADMOB_INTERTITIAL_Set2_AD_ID_MEDIUM_ECPM,
                 &AdmobId::ADMOB_INTERTITIAL_Set2_AD_ID_LOW_ECPM},
};

// The one set with an event for every step of every tier, and for an offline show as well. That
// offline value is one of the two for which AdmobGA_Helper::GA_Log writes a console line, and its
// text differs from offline_line. As no request follows a close here, requests_before_closed_line
// has nothing to put in order.
const InterstitialSetTexts kStatic = {
    .lines = {{
        {"GG >> Admob:iadStatic:LoadRequest_H_Ecpm", "GG >> Admob:iadStatic:Loaded_H_Ecpm",
         "GG >> Admob:iadStatic:NoInventory_H_Ecpm :: ", "GG >> Admob:iadStatic:ShowCall_H_Ecpm",
         "GG >> Admob:iadStatic:WillDisplay", "GG >> Admob:iadStatic:Displayed_H_Ecpm",
         "GG >> Admob:iadStatic:Closed_H_Ecpm"},
        {"GG >> Admob:iadStatic:LoadRequest_M_Ecpm", "GG >> Admob:iadStatic:Loaded_M_Ecpm",
         "GG >> Admob:iadStatic:NoInventory_M_Ecpm :: ", "GG >> Admob:iadStatic:ShowCall_M_Ecmp",
         "GG >> Admob:iadStatic:WillDisplay_M_Ecpm", "GG >> Admob:iadStatic:Displayed_M_Ecpm",
         "GG >> Admob:iadStatic:Closed_M_Ecpm"},
        {"GG >> Admob:iadStatic:LoadRequest_L_Ecpm", "GG >> Admob:iadStatic:Loaded_L_Ecpm",
         "GG >> Admob:iadStatic:NoInventory_L_Ecpm :: ", "GG >> Admob:iadStatic:ShowCall_L_Ecmp",
         "GG >> Admob:iadStatic:WillDisplay", "GG >> Admob:iadStatic:Displayed_L_Ecpm",
         "GG >> Admob:iadStatic:Closed_L_Ecpm"},
    }},
    .events = {{
        {E::LoadStaticInterstitialHighAd, E::StaticInterstitialAdLoadedHigh, E::StaticInterstitialAdNoInventoryHigh,
         E::ShowStaticInterstitialAdHigh, E::StaticInterstitialAdWillDisplayHigh, E::StaticInterstitialAdDisplayedHigh,
         E::StaticInterstitialAdClosed_High_ECPM},
        {E::LoadStaticInterstitialMediumAd, E::StaticInterstitialAdLoadedMedium,
         E::StaticInterstitialAdNoInventoryMedium, E::ShowStaticInterstitialAdMedium,
         E::StaticInterstitialAdWillDisplayMedium, E::StaticInterstitialAdDisplayedMedium,
         E::StaticInterstitialAdClosed_Medium_ECPM},
        {E::LoadStaticInterstitialLowAd, E::StaticInterstitialAdLoadedLow, E::StaticInterstitialAdNoInventorylow,
         E::ShowStaticInterstitialAdLow, E::StaticInterstitialAdWillDisplayLow, E::StaticInterstitialAdDisplayedLow,
         E::StaticInterstitialAdClosed_Low_ECPM},
    }},
    .offline_line = "GG >> Admob:iadStatic:ShowCall:Offline",
    .offline_event = E::StaticInterstialOffline,
    .writes_failure_text = true,
    .requests_again_after_close = false,
    .requests_before_closed_line = {false, false, false},
    .unit_ids = {&AdmobId::ADMOB_STATIC_INTERTITIAL_AD_ID_HIGH_ECPM,
                 &AdmobId::ADMOB_STATIC_INTERTITIAL_AD_ID_MEDIUM_ECPM,
                 &AdmobId::ADMOB_STATIC_INTERTITIAL_AD_ID_LOW_ECPM},
};

}  // namespace

// The reference is to a constant of the whole run, so callers may keep it. For Set2,
// lines[2].no_inventory is "iad_Set2:NoInventory_L_Ecpm :: ", written without an error text
// because writes_failure_text is false.
const InterstitialSetTexts& interstitial_texts(InterstitialSet set) {
  switch (set) {
    case InterstitialSet::Set1:
      return kSet1;
    case InterstitialSet::Set2:
      return kSet2;
    case InterstitialSet::Static:
      break;
  }
  // Reached for Static, and also for a number cast to InterstitialSet that matches no set.
  return kStatic;
}

}  // namespace game
