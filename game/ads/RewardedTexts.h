#pragma once
// The console lines and ad events of the rewarded video and the video interstitial, tier
// by tier. Their irregular spellings are the ones our log readers match; keep them.
#include <array>
#include <string_view>

#include "game/ads/AdTiers.h"

namespace game {

struct RewardedTierTexts {
  std::string_view load_request, loaded, no_inventory, show_call, will_display, displayed, reward, closed;
};

struct RewardedTierEvents {
  MaybeAdEvent load_request, loaded, no_inventory, show_call, will_display, displayed, reward, closed;
};

// High, Medium, Low.
const std::array<RewardedTierTexts, 3>& rewarded_lines();
const std::array<RewardedTierEvents, 3>& rewarded_events();
// The video interstitial writes fewer distinct lines; the events follow the same shape
// (no reward).
const std::array<RewardedTierTexts, 3>& video_lines();
const std::array<RewardedTierEvents, 3>& video_events();

}  // namespace game
