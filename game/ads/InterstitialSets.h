#pragma once
// The texts and ad events of the three interstitial sets, tier by tier. The sets run
// the same waterfall; what differs between them (and between their tiers) is data, and
// the irregular texts are the ones our log readers and QA scripts already match.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/AdTiers.h"
#include "game/ads/AdmobGAEvents.h"
#include "game/ads/AdmobId.h"

namespace game {

enum class InterstitialSet { Set1 = 0, Set2 = 1, Static = 2 };

struct InterstitialTierTexts {
  std::string_view load_request;
  std::string_view loaded;
  std::string_view no_inventory;  // the SDK's error text follows, where the set writes it
  std::string_view show_call;
  std::string_view will_display;
  std::string_view displayed;
  std::string_view closed;
};

struct InterstitialTierEvents {
  MaybeAdEvent load_request;
  MaybeAdEvent loaded;
  MaybeAdEvent no_inventory;
  MaybeAdEvent show_call;
  MaybeAdEvent will_display;
  MaybeAdEvent displayed;
  MaybeAdEvent closed;
};

struct InterstitialSetTexts {
  std::array<InterstitialTierTexts, 3> lines;   // High, Medium, Low
  std::array<InterstitialTierEvents, 3> events;  // Set2 reports none
  std::string_view offline_line;
  MaybeAdEvent offline_event;
  bool writes_failure_text;        // Set2 writes its no-inventory line alone
  bool requests_again_after_close;  // the static set waits for its next load call
  // Set2's High tier asks for the next advert before it writes its closed line.
  std::array<bool, 3> requests_before_closed_line;
  std::array<std::string AdmobId::*, 3> unit_ids;
};

const InterstitialSetTexts& interstitial_texts(InterstitialSet set);

}  // namespace game
