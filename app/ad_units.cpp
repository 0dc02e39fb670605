/*
 * Keeps the fixed tables of advert formats and tier words, converts between words and numbers, and
 * decides whether a simulated ad request fills. A request carries a kind and a unit id but no
 * format name, so rules_fill passes each rule to rule_names, which asks the caller's lookup for
 * the ids the rule covers and compares them with the request's.
 */
#include "app/ad_units.h"

#include <array>

namespace app {
namespace {

using platform::AdKind;

constexpr std::array<AdFormat, 11> kFormats{{
    {"interstitial", AdKind::Interstitial},
    {"interstitial_set2", AdKind::Interstitial},
    {"static_interstitial", AdKind::Interstitial},
    {"video", AdKind::Interstitial},
    {"rewarded", AdKind::Rewarded},
    {"rewarded_interstitial", AdKind::RewardedInterstitial},
    {"small_banner", AdKind::Banner},
    {"adaptive_banner", AdKind::Banner},
    {"smart_banner", AdKind::Banner},
    {"medium_banner", AdKind::Banner},
    {"app_open", AdKind::AppOpen},
}};

// The position is the tier number, so the conversions both ways and the lookup calls depend on
// this order.
constexpr std::array<const char*, 3> kTiers{"high", "medium", "low"};

bool rule_names(const AdFillRule& r, AdKind kind, const std::string& unit_id, const AdUnitLookup& lookup) {
  // "all all" is every request, even of a unit the manager's record does not hold.
  if (r.format == "all" && r.tier == kAllTiers) return true;
  // An empty id (no manager yet, a pair without an id) names no unit.
  if (unit_id.empty() || !lookup) return false;
  // For a Banner request, a rule of format "all" and tier 0 looks up the four banner formats at
  // tier 0. Formats of one kind that share an id match each other's rules.
  for (const AdFormat& f : kFormats) {
    if (f.kind != kind || (r.format != "all" && r.format != f.name)) continue;
    for (int tier = 0; tier < static_cast<int>(kTiers.size()); ++tier)
      if ((r.tier == kAllTiers || r.tier == tier) && lookup(f.name, tier) == unit_id) return true;
  }
  return false;
}

}  // namespace

std::span<const AdFormat> ad_formats() { return kFormats; }

const AdFormat* find_ad_format(std::string_view name) {
  for (const AdFormat& f : kFormats)
    if (name == f.name) return &f;
  return nullptr;
}

std::optional<int> ad_tier(std::string_view name) {
  if (name == "all") return kAllTiers;
  for (int i = 0; i < static_cast<int>(kTiers.size()); ++i)
    if (name == kTiers[i]) return i;
  return std::nullopt;
}

const char* ad_tier_name(int tier) {
  return tier >= 0 && tier < static_cast<int>(kTiers.size()) ? kTiers[tier] : "all";
}

const char* ad_kind_name(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::RewardedInterstitial: return "rewarded_interstitial";
    case AdKind::AppOpen: return "app_open";
    case AdKind::Banner: return "banner";
  }
  return "unknown";
}

bool rules_fill(const std::vector<AdFillRule>& rules, AdKind kind, const std::string& unit_id,
                const AdUnitLookup& lookup) {
  // Read from the back, so a later rule overrides an earlier one: after an "all all" rule that
  // refuses, one that fills "rewarded" high still lets that unit through.
  for (auto it = rules.rbegin(); it != rules.rend(); ++it)
    if (rule_names(*it, kind, unit_id, lookup)) return it->fills;
  return true;
}

}  // namespace app
