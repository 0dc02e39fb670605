/*
 * Gives each ad event its text and its number, for code that has to print an event or look it up
 * by name. One constexpr table holds the names, and a name's position in it is the numeric value
 * of its event. Compile-time checks tie the enumeration's group starts and its last value to fixed
 * numbers, and tie the table's length to the event count. Both functions read that same table, so
 * the list of pairs and the single-event conversion cannot disagree about a name.
 */
#include "game/ads/AdmobGAEvents.h"

#include <array>
#include <string_view>

namespace game {
namespace {

// Indexed directly by event value, so order matters as much as spelling: a name inserted or
// dropped in the middle shifts every name after it to the wrong event. The range comments give the
// first and last index of each group and help when counting. The views point at string literals,
// which live as long as the program, so copying a view out is harmless.
constexpr std::array<std::string_view, kAdmobGAEventCount> kNames = {
    // 0 to 1
    "Initializing", "Initialized",
    // 2 to 19
    "LoadInterstitialHighAd", "LoadInterstitialMediumAd", "LoadInterstitialLowAd",
    "LoadStaticInterstitialHighAd", "LoadStaticInterstitialMediumAd", "LoadStaticInterstitialLowAd",
    "LoadVideoAd_High_ECPM", "LoadVideoAd_Medium_ECPM", "LoadVideoAd_Low_ECPM", "LoadRewardedAd_H_Ecpm",
    "LoadRewardedAd_M_Ecpm", "LoadRewardedAd_L_Ecpm", "LoadRewardedInterstitialAd_H_ECPM",
    "LoadRewardedInterstitialAd_M_ECPM", "LoadRewardedInterstitialAd_L_ECPM", "LoadAppOpenHighAd",
    "LoadAppOpenMediumAd", "LoadAppOpenLowAd",
    // 20 to 37
    "InterstitialAdLoadedHigh", "InterstitialAdLoadedMedium", "InterstitialAdLoadedLow",
    "StaticInterstitialAdLoadedHigh", "StaticInterstitialAdLoadedMedium", "StaticInterstitialAdLoadedLow",
    "VideoAdLoaded_H_ECPM", "VideoAdLoaded_M_ECPM", "VideoAdLoaded_L_ECPM", "RewardedAdLoaded_H_Ecpm",
    "RewardedAdLoaded_M_Ecpm", "RewardedAdLoaded_L_Ecpm", "RewardedInterstitialLoaded_H_Ecpm",
    "RewardedInterstitialLoaded_M_Ecpm", "RewardedInterstitialLoaded_L_Ecpm", "AppOpenAdLoadedHigh",
    "AppOpenAdLoadedMedium", "AppOpenAdLoadedLow",
    // 38 to 55
    "ShowInterstitialAdHigh", "ShowInterstitialAdMedium", "ShowInterstitialAdLow",
    "ShowStaticInterstitialAdHigh", "ShowStaticInterstitialAdMedium", "ShowStaticInterstitialAdLow",
    "ShowVideoAd_H_ECPM", "ShowVideoAd_M_ECPM", "ShowVideoAd_L_ECPM", "ShowRewardedAd_H_Ecpm",
    "ShowRewardedAd_M_Ecpm", "ShowRewardedAd_L_Ecpm", "ShowRewardedInterstitialAd_H_ECPM",
    "ShowRewardedInterstitialAd_M_ECPM", "ShowRewardedInterstitialAd_L_ECPM", "ShowAppOpenAdHigh",
    "ShowAppOpenAdMedium", "ShowAppOpenAdLow",
    // 56 to 73
    "InterstitialAdWillDisplayHigh", "InterstitialAdWillDisplayMedium", "InterstitialAdWillDisplayLow",
    "StaticInterstitialAdWillDisplayHigh", "StaticInterstitialAdWillDisplayMedium",
    "StaticInterstitialAdWillDisplayLow", "VideoAdWillDisplay_H_ECPM", "VideoAdWillDisplay_M_ECPM",
    "VideoAdWillDisplay_L_ECPM", "RewardedAdWillDisplay_H_Ecpm", "RewardedAdWillDisplay_M_Ecpm",
    "RewardedAdWillDisplay_L_Ecpm", "RewardedInterstitialAdWillDisplay_H_ECPM",
    "RewardedInterstitialAdWillDisplay_M_ECPM", "RewardedInterstitialAdWillDisplay_L_ECPM",
    "AppOpenAdWillDisplayHigh", "AppOpenAdWillDisplayMedium", "AppOpenAdWillDisplayLow",
    // 74 to 91
    "InterstitialAdDisplayedHigh", "InterstitialAdDisplayedMedium", "InterstitialAdDisplayedLow",
    "StaticInterstitialAdDisplayedHigh", "StaticInterstitialAdDisplayedMedium",
    "StaticInterstitialAdDisplayedLow", "VideoAdDisplayed_H_ECPM", "VideoAdDisplayed_M_ECPM",
    "VideoAdDisplayed_L_ECPM", "RewardedAdDisplayed_H_Ecpm", "RewardedAdDisplayed_M_Ecpm",
    "RewardedAdDisplayed_L_Ecpm", "RewardedInterstitialAdDisplayed_H_ECPM",
    "RewardedInterstitialAdDisplayed_M_ECPM", "RewardedInterstitialAdDisplayed_L_ECPM",
    "AppOpenAdDisplayedHigh", "AppOpenAdDisplayedMedium", "AppOpenAdDisplayedLow",
    // 92 to 109
    "InterstitialAdNoInventoryHigh", "InterstitialAdNoInventoryMedium", "InterstitialAdNoInventorylow",
    "StaticInterstitialAdNoInventoryHigh", "StaticInterstitialAdNoInventoryMedium",
    "StaticInterstitialAdNoInventorylow", "VideoAdNoInventory_H_ECPM", "VideoAdNoInventory_M_ECPM",
    "VideoAdNoInventory_L_ECPM", "RewardedAdNoInventory_H_ECPM", "RewardedAdNoInventory_M_ECPM",
    "RewardedAdNoInventory_L_ECPM", "RewardedInterstitialNoInventory_H_ECPM",
    "RewardedInterstitialNoInventory_M_ECPM", "RewardedInterstitialNoInventory_L_ECPM",
    "AppOpenAdNoInventoryHigh", "AppOpenAdNoInventoryMedium", "AppOpenAdNoInventorylow",
    // 110 to 112
    "RewardedAdStarted_H_ECPM", "RewardedAdStarted_M_ECPM", "RewardedAdStarted_L_ECPM",
    // 113 to 118
    "RewardedAdReward_H_ECPM", "RewardedAdReward_M_ECPM", "RewardedAdReward_L_ECPM",
    "RewardedInterstitialAdReward_H_ECPM", "RewardedInterstitialAdReward_M_ECPM",
    "RewardedInterstitialAdReward_L_ECPM",
    // 119 to 128
    "InterstitialAdClicked", "StaticInterstitialAdClicked", "VideoAdClicked", "RewardedAdClicked",
    "RewardedInterstitialClicked_H_ECPM", "RewardedInterstitialClicked_M_ECPM",
    "RewardedInterstitialClicked_L_ECPM", "AppOpenAdClicked_H_ECPM", "AppOpenAdClicked_M_ECPM",
    "AppOpenAdClicked_L_ECPM",
    // 129 to 146
    "InterstitialAdClosed_High_ECPM", "InterstitialAdClosed_Medium_ECPM", "InterstitialAdClosed_Low_ECPM",
    "StaticInterstitialAdClosed_High_ECPM", "StaticInterstitialAdClosed_Medium_ECPM",
    "StaticInterstitialAdClosed_Low_ECPM", "VideoAdClosed_High_ECPM", "VideoAdClosed_Medium_ECPM",
    "VideoAdClosed_Low_ECPM", "RewardedAdClosed_H_ECPM", "RewardedAdClosed_M_ECPM", "RewardedAdClosed_L_ECPM",
    "RewardedInterstitialAdClosed_H_ECPM", "RewardedInterstitialAdClosed_M_ECPM",
    "RewardedInterstitialAdClosed_L_ECPM", "AppOpenAdClosed_High_ECPM", "AppOpenAdClosed_Medium_ECPM",
    "AppOpenAdClosed_Low_ECPM",
    // 147 to 149
    "AdaptersInitialized", "AdaptersNotInitialized", "RewardedAdFailedToShow",
    // 150 to 161
    "LoadSmallBanner_H_Ecpm", "LoadSmallBanner_M_Ecpm", "LoadSmallBanner_L_Ecpm",
    "LoadSmallAdaptiveBanner_H_Ecpm", "LoadSmallAdaptiveBanner_M_Ecpm", "LoadSmallAdaptiveBanner_L_Ecpm",
    "LoadSmallSmartBanner_H_Ecpm", "LoadSmallSmartBanner_M_Ecpm", "LoadSmallSmartBanner_L_Ecpm",
    "LoadMediumBanner_H_Ecpm", "LoadMediumBanner_M_Ecpm", "LoadMediumBanner_L_Ecpm",
    // 162 to 173
    "ShowSmallBanner_H_Ecpm", "ShowSmallBanner_M_Ecpm", "ShowSmallBanner_L_Ecpm",
    "ShowSmallAdaptiveBanner_H_Ecpm", "ShowSmallAdaptiveBanner_M_Ecpm", "ShowSmallAdaptiveBanner_L_Ecpm",
    "ShowSmallSmartBanner_H_Ecpm", "ShowSmallSmartBanner_M_Ecpm", "ShowSmallSmartBanner_L_Ecpm",
    "ShowMediumBanner_H_Ecpm", "ShowMediumBanner_M_Ecpm", "ShowMediumBanner_L_Ecpm",
    // 174 to 185
    "SmallBannerLoaded_H_Ecpm", "SmallBannerLoaded_M_Ecpm", "SmallBannerLoaded_L_Ecpm",
    "SmallAdaptiveBannerLoaded_H_Ecpm", "SmallAdaptiveBannerLoaded_M_Ecpm",
    "SmallAdaptiveBannerLoaded_L_Ecpm", "SmallSmartBannerLoaded_H_Ecpm", "SmallSmartBannerLoaded_M_Ecpm",
    "SmallSmartBannerLoaded_L_Ecpm", "MediumBannerLoaded_H_Ecpm", "MediumBannerLoaded_M_Ecpm",
    "MediumBannerLoaded_L_Ecpm",
    // 186 to 197
    "SmallBannerNoInventory_H_Ecpm", "SmallBannerNoInventory_M_Ecpm", "SmallBannerNoInventory_L_Ecpm",
    "SmallAdaptiveBannerNoInventory_H_Ecpm", "SmallAdaptiveBannerNoInventory_M_Ecpm",
    "SmallAdaptiveBannerNoInventory_L_Ecpm", "SmallSmartBannerNoInventory_H_Ecpm",
    "SmallSmartBannerNoInventory_M_Ecpm", "SmallSmartBannerNoInventory_L_Ecpm",
    "MediumBannerNoInventory_H_Ecpm", "MediumBannerNoInventory_M_Ecpm", "MediumBannerNoInventory_L_Ecpm",
    // 198 to 209
    "SmallBannerDisplayed_H_Ecpm", "SmallBannerDisplayed_M_Ecpm", "SmallBannerDisplayed_L_Ecpm",
    "SmallAdaptiveBannerDisplayed_H_Ecpm", "SmallAdaptiveBannerDisplayed_M_Ecpm",
    "SmallAdaptiveBannerDisplayed_L_Ecpm", "SmallSmartBannerDisplayed_H_Ecpm",
    "SmallSmartBannerDisplayed_M_Ecpm", "SmallSmartBannerDisplayed_L_Ecpm", "MediumBannerDisplayed_H_Ecpm",
    "MediumBannerDisplayed_M_Ecpm", "MediumBannerDisplayed_L_Ecpm",
    // 210 to 213
    "SmallBannerClicked", "SmallAdaptiveBannerClicked", "SmallSmartBannerClicked", "MediumBannerClicked",
    // 214 to 225
    "SmallBannerClosed_H_Ecpm", "SmallBannerClosed_M_Ecpm", "SmallBannerClosed_L_Ecpm",
    "SmallAdaptiveBannerClosed_H_Ecpm", "SmallAdaptiveBannerClosed_M_Ecpm",
    "SmallAdaptiveBannerClosed_L_Ecpm", "SmallSmartBannerClosed_H_Ecpm", "SmallSmartBannerClosed_M_Ecpm",
    "SmallSmartBannerClosed_L_Ecpm", "MediumBannerClosed_H_Ecpm", "MediumBannerClosed_M_Ecpm",
    "MediumBannerClosed_L_Ecpm",
    // 226 to 229
    "SmallBannerOflline", "InterstialOffline", "StaticInterstialOffline", "RewardOFline",
};

// Each group starts at the number the catalogue gives it.
static_assert(static_cast<int>(AdmobGAEvents::Initializing) == 0);
// From here to 109 the groups are blocks of 18: six formats (interstitial, static interstitial,
// video, rewarded, rewarded interstitial, app open), each as high, medium, low.
// LoadVideoAd_Medium_ECPM is therefore 2 + 2*3 + 1 = 9, and its Show counterpart lies two blocks
// on, at 9 + 36 = 45.
static_assert(static_cast<int>(AdmobGAEvents::LoadInterstitialHighAd) == 2);
static_assert(static_cast<int>(AdmobGAEvents::InterstitialAdLoadedHigh) == 20);
static_assert(static_cast<int>(AdmobGAEvents::ShowInterstitialAdHigh) == 38);
static_assert(static_cast<int>(AdmobGAEvents::InterstitialAdWillDisplayHigh) == 56);
static_assert(static_cast<int>(AdmobGAEvents::InterstitialAdDisplayedHigh) == 74);
static_assert(static_cast<int>(AdmobGAEvents::InterstitialAdNoInventoryHigh) == 92);
// The blocks of 18 stop here: only the rewarded format has a started event, one per tier, so the
// next group begins at 110 + 3 = 113.
static_assert(static_cast<int>(AdmobGAEvents::RewardedAdStarted_H_ECPM) == 110);
// Six values, since both the rewarded and the rewarded interstitial formats grant a reward, with
// three tiers each.
static_assert(static_cast<int>(AdmobGAEvents::RewardedAdReward_H_ECPM) == 113);
// Clicks are uneven: the first four formats have one event whatever the tier, while rewarded
// interstitial and app open have three each. That makes 4 + 3 + 3 = 10 values and puts the closed
// group at 129.
static_assert(static_cast<int>(AdmobGAEvents::InterstitialAdClicked) == 119);
static_assert(static_cast<int>(AdmobGAEvents::InterstitialAdClosed_High_ECPM) == 129);
// Three single events that belong to no tier, two about adapters and one about a rewarded advert
// that failed to show. AdmobAdsManager::on_initialized reports the second, 148, once for each
// adapter that is not ready.
static_assert(static_cast<int>(AdmobGAEvents::AdaptersInitialized) == 147);
// Banner groups are blocks of 12: small, adaptive, smart and medium, the order of BannerFormat,
// with three tiers each. LoadSmallSmartBanner_M_Ecpm is 150 + 2*3 + 1 = 157.
static_assert(static_cast<int>(AdmobGAEvents::LoadSmallBanner_H_Ecpm) == 150);
static_assert(static_cast<int>(AdmobGAEvents::ShowSmallBanner_H_Ecpm) == 162);
static_assert(static_cast<int>(AdmobGAEvents::SmallBannerLoaded_H_Ecpm) == 174);
static_assert(static_cast<int>(AdmobGAEvents::SmallBannerNoInventory_H_Ecpm) == 186);
static_assert(static_cast<int>(AdmobGAEvents::SmallBannerDisplayed_H_Ecpm) == 198);
// One click event per banner format, without a tier, so this group takes four values instead of
// twelve.
static_assert(static_cast<int>(AdmobGAEvents::SmallBannerClicked) == 210);
static_assert(static_cast<int>(AdmobGAEvents::SmallBannerClosed_H_Ecpm) == 214);
static_assert(static_cast<int>(AdmobGAEvents::SmallBannerOflline) == 226);
// Ties the count, which is also the table's size, to the last event. If events are added at the
// end and the count grows with them, this line and the next must name the new last event.
static_assert(static_cast<int>(AdmobGAEvents::RewardOFline) == kAdmobGAEventCount - 1);
// An array given too few initialisers fills the rest with empty views, so a short table would end
// in "" and fail here; too many initialisers do not compile at all. Only the last entry is
// compared, so two names swapped in the middle still pass.
static_assert(kNames.back() == "RewardOFline", "a name is missing from the table");

}  // namespace

// The list is built on the first call and kept until the program ends, so callers may hold on to
// the reference. Initialisation of a local static is thread-safe, so simultaneous first calls
// still build it once.
const std::vector<std::pair<std::string, int>>& AdmobGAEvents_names() {
  // The lambda is called on the spot, which lets the vector be filled in a loop and still be const
  // afterwards.
  static const std::vector<std::pair<std::string, int>> names = [] {
    std::vector<std::pair<std::string, int>> out;
    out.reserve(kNames.size());
    // The index doubles as the event's value: i = 20 yields the pair "InterstitialAdLoadedHigh",
    // 20. This holds only while the enumeration has no gaps.
    for (std::size_t i = 0; i < kNames.size(); ++i) out.emplace_back(std::string(kNames[i]), static_cast<int>(i));
    return out;
  }();
  return names;
}

// Accepts values outside the enumeration too, such as a number cast to the type, and gives their
// digits instead of reading past the table.
std::string to_string(AdmobGAEvents e) {
  // A negative value wraps to a huge unsigned one here, so the single comparison below covers both
  // ends of the range.
  auto i = static_cast<std::size_t>(e);
  // 38 gives "ShowInterstitialAdHigh", while a value equal to the table's size is already outside
  // and comes back as its number in decimal.
  return i < kNames.size() ? std::string(kNames[i]) : std::to_string(static_cast<int>(e));
}

}  // namespace game
