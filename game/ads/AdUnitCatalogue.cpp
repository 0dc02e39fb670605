/*
 * Finds the ad unit id for a format name and price tier. The constant table pairs each name with
 * pointers to members of AdmobId rather than with ids, so the same table serves whichever record
 * the caller passes. unit_id_for() scans it and applies the matching pointer to that record.
 */
#include "game/ads/AdUnitCatalogue.h"

#include <array>

namespace game {
namespace {

using IdField = std::string AdmobId::*;

// One table row. The order of `tiers` must follow kHighTier, kMediumTier and kLowTier (0, 1, 2),
// because the tier number is used directly as the index; a swapped pair would quietly return
// another tier's id.
struct FormatIds {
  std::string_view format;
  std::array<IdField, 3> tiers;  // High, Medium, Low
};

// The three small banners share one set of ids.
constexpr std::array<FormatIds, 11> kFormats = {{
    {"interstitial",
     {&AdmobId::ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM, &AdmobId::ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM,
      &AdmobId::ADMOB_INTERTITIAL_AD_ID_LOW_ECPM}},
    {"interstitial_set2",
     {&AdmobId::ADMOB_INTERTITIAL_Set2_AD_ID_HIGH_ECPM, &AdmobId::ADMOB_INTERTITIAL_Set2_AD_ID_MEDIUM_ECPM,
      &AdmobId::ADMOB_INTERTITIAL_Set2_AD_ID_LOW_ECPM}},
    {"static_interstitial",
     {&AdmobId::ADMOB_STATIC_INTERTITIAL_AD_ID_HIGH_ECPM, &AdmobId::ADMOB_STATIC_INTERTITIAL_AD_ID_MEDIUM_ECPM,
      &AdmobId::ADMOB_STATIC_INTERTITIAL_AD_ID_LOW_ECPM}},
    {"video",
     {&AdmobId::ADMOB_VIDEO_AD_ID_HIGH_ECPM, &AdmobId::ADMOB_VIDEO_AD_ID_MEDIUM_ECPM,
      &AdmobId::ADMOB_VIDEO_AD_ID_LOW_ECPM}},
    {"rewarded",
     {&AdmobId::ADMOB_REWARDED_AD_ID_High_ECPM, &AdmobId::ADMOB_REWARDED_AD_ID_Medium_ECPM,
      &AdmobId::ADMOB_REWARDED_AD_ID_Low_ECPM}},
    {"rewarded_interstitial",
     {&AdmobId::ADMOB_REWARDED_INTERSTITIAL_AD_ID_High_ECPM, &AdmobId::ADMOB_REWARDED_INTERSTITIAL_AD_ID_Medium_ECPM,
      &AdmobId::ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM}},
    {"small_banner",
     {&AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
      &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM}},
    {"adaptive_banner",
     {&AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
      &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM}},
    {"smart_banner",
     {&AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
      &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM}},
    {"medium_banner",
     {&AdmobId::ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM,
      &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM}},
    {"app_open",
     {&AdmobId::ADMOB_APPOPEN_AD_ID_HIGH_ECPM, &AdmobId::ADMOB_APPOPEN_AD_ID_MEDIUM_ECPM,
      &AdmobId::ADMOB_APPOPEN_AD_ID_LOW_ECPM}},
}};

}  // namespace

// For example, "video" with tier 1 reads ADMOB_VIDEO_AD_ID_MEDIUM_ECPM from `ids`. Names must
// match exactly, including case.
std::string unit_id_for(const AdmobId& ids, std::string_view format, int tier) {
  // Must come before the cast below: -1, which current_tier() gives when no flag is set, would
  // turn into a huge index.
  if (tier < 0 || tier > 2) return {};
  for (const FormatIds& f : kFormats)
    if (f.format == format) return ids.*(f.tiers[static_cast<std::size_t>(tier)]);
  return {};
}

}  // namespace game
