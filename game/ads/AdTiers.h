#pragma once
// The three price tiers every format keeps, and the small steps each format's waterfall
// repeats: which tier is current, moving the flags, writing a line, reporting an event.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/AdmobGAEvents.h"
#include "game/ads/AdmobGA_Helper.h"
#include "game/ads/Logging.h"

namespace game {

inline constexpr int kHighTier = 0;
inline constexpr int kMediumTier = 1;
inline constexpr int kLowTier = 2;

using MaybeAdEvent = std::optional<AdmobGAEvents>;
// A format's High, Medium and Low flags; exactly one is set while the format runs.
using TierFlags = std::array<bool*, 3>;

inline std::size_t tier_index(int tier) { return static_cast<std::size_t>(tier); }

// The first tier whose flag is set, or -1 when none is.
inline int current_tier(const TierFlags& flags) {
  for (int t = kHighTier; t <= kLowTier; ++t)
    if (*flags[tier_index(t)]) return t;
  return -1;
}

inline void set_tier(const TierFlags& flags, int tier) {
  for (int t = kHighTier; t <= kLowTier; ++t) *flags[tier_index(t)] = t == tier;
}

inline bool tier_flag(const TierFlags& flags, int tier) { return *flags[tier_index(tier)]; }

inline void report(MaybeAdEvent e) {
  if (e) AdmobGA_Helper::GA_Log(*e);
}

inline void write_line(std::string_view line) { Logging::Log(std::string(line)); }

// "H", "M" or "L": most lines name their tier by its letter.
inline const char* tier_letter(int tier) { return tier == kHighTier ? "H" : tier == kMediumTier ? "M" : "L"; }

}  // namespace game
