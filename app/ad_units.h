#pragma once
// The advert formats and tiers as QA scripts name them, and the fill rules scripts
// give. A rule names a format and tier; the simulated ads SDK sees only unit ids, so
// a rule is matched through the unit ids the running ad manager uses.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_types.h"

namespace app {

struct AdFormat {
  const char* name;  // as in scripts: "interstitial", "small_banner", ...
  platform::AdKind kind;
};

// Every format of the QA language, "all" not included.
std::span<const AdFormat> ad_formats();
const AdFormat* find_ad_format(std::string_view name);
inline constexpr int kAllTiers = -1;
// "high" 0, "medium" 1, "low" 2, "all" kAllTiers; nothing for any other word.
std::optional<int> ad_tier(std::string_view name);
const char* ad_tier_name(int tier);
const char* ad_kind_name(platform::AdKind kind);

// The unit id of a format and tier (0 High, 1 Medium, 2 Low) in the running game;
// empty when there is none (no ad manager yet, or an unknown pair).
using AdUnitLookup = std::function<std::string(std::string_view format, int tier)>;

// The running game's ad manager: its id record (ADMOB_ID) at the time of the call.
std::string game_ad_unit_id(std::string_view format, int tier);

struct AdFillRule {
  std::string format;  // a name of ad_formats() or "all"
  int tier = kAllTiers;
  bool fills = true;
};

// Whether a request fills: the last rule whose format (of the request's kind) and
// tier name this unit id decides; with none, every unit fills.
bool rules_fill(const std::vector<AdFillRule>& rules, platform::AdKind kind, const std::string& unit_id,
                const AdUnitLookup& lookup);

}  // namespace app
