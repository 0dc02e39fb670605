/*
 * Derives the console text and the ad event of a banner step from its format, step and tier,
 * holding no state. banner_step is the usual way in: it writes the text from banner_line, then
 * reports what banner_event returns. The text is assembled from words, with the irregular formats
 * picked out case by case, while the event is computed from the numeric order of the enumerations.
 */
#include "game/ads/BannerTexts.h"

namespace game {
namespace {

using E = AdmobGAEvents;

const char* code(BannerFormat f) {
  switch (f) {
    case BannerFormat::Small: return "smallBanner";
    case BannerFormat::Adaptive: return "smallAdaptiveBanner";
    case BannerFormat::Smart: return "smallSmartBanner";
    // Medium leaves the switch, so the return below also answers for a value outside the
    // enumeration.
    case BannerFormat::Medium: break;
  }
  return "mediumBanner";
}

const char* stage(BannerStep s) {
  switch (s) {
    case BannerStep::LoadRequest: return "LoadRequest";
    case BannerStep::Loaded: return "Loaded";
    case BannerStep::NoInventory: return "NoInventory";
    case BannerStep::ShowCall: return "ShowCall";
    case BannerStep::WillDisplay: return "WillDisplay";
    case BannerStep::Displayed: return "Displayed";
    case BannerStep::Closed: return "Closed";
    case BannerStep::Clicked: return "Clicked";
    case BannerStep::Hide: break;
  }
  return "Hide";
}

// The events of each step come in blocks of twelve: small, adaptive, smart, medium, each
// High, Medium, Low.
E in_block(E first, BannerFormat f, int tier) {
  // Smart (2) at tier 1 gives first + 3 * 2 + 1 = first + 7. BannerFormat's numbers and the order
  // of AdmobGAEvents are therefore part of the result: reordering either changes the reported
  // events and still compiles. The tier must be 0 to 2, since 3 would land on the next format's
  // High event.
  return static_cast<E>(static_cast<int>(first) + 3 * static_cast<int>(f) + tier);
}

}  // namespace

// The match is exact and case-sensitive; any other name gives nullopt.
std::optional<BannerFormat> banner_format(std::string_view name) {
  if (name == "small_banner") return BannerFormat::Small;
  if (name == "adaptive_banner") return BannerFormat::Adaptive;
  if (name == "smart_banner") return BannerFormat::Smart;
  if (name == "medium_banner") return BannerFormat::Medium;
  return std::nullopt;
}

// Adaptive, NoInventory and the High tier give "GG >> Admob:smallAdaptiveBanner:NoInventory_H_Ecpm
// :: ".
std::string banner_line(BannerFormat f, BannerStep s, int tier) {
  const std::string base = std::string("GG >> Admob:") + code(f) + ":" + stage(s);
  const std::string tiered = base + "_" + tier_letter(tier) + "_Ecpm";
  const bool high = tier == kHighTier;
  switch (s) {
    case BannerStep::NoInventory: return tiered + " :: ";
    case BannerStep::Clicked:
    // Clicks and hides name no tier, whatever tier is passed.
    case BannerStep::Hide: return base;
    case BannerStep::Closed: return f == BannerFormat::Small ? tiered : base;
    case BannerStep::Displayed:
      // The adaptive banner's Medium tier says High; the smart banner's High says nothing.
      if (f == BannerFormat::Adaptive && tier == kMediumTier) return base + "_H_Ecpm";
      if (f == BannerFormat::Smart && high) return base;
      return tiered;
    case BannerStep::LoadRequest:
      return f == BannerFormat::Smart && high ? base : tiered;
    case BannerStep::Loaded:
      if (f != BannerFormat::Smart) return tiered;
      // Smart's Medium and Low lines end in a bracket, as in "Loaded_M_Ecpm)".
      return high ? base : tiered + ")";
    case BannerStep::ShowCall:
    case BannerStep::WillDisplay: break;
  }
  return tiered;
}

MaybeAdEvent banner_event(BannerFormat f, BannerStep s, int tier) {
  const bool small = f == BannerFormat::Small;
  switch (s) {
    case BannerStep::LoadRequest:
      // Only the High request is silent; the small banner's Medium and Low requests still report
      // offsets 1 and 2.
      if (small && tier == kHighTier) return std::nullopt;
      return in_block(E::LoadSmallBanner_H_Ecpm, f, tier);
    case BannerStep::Loaded:
      if (small) return std::nullopt;
      // The medium banner's Low tier reports the Medium value.
      if (f == BannerFormat::Medium && tier == kLowTier) return E::MediumBannerLoaded_M_Ecpm;
      return in_block(E::SmallBannerLoaded_H_Ecpm, f, tier);
    case BannerStep::NoInventory:
      if (small) return std::nullopt;
      return in_block(E::SmallBannerNoInventory_H_Ecpm, f, tier);
    case BannerStep::ShowCall:
      if (small) return std::nullopt;
      return in_block(E::ShowSmallBanner_H_Ecpm, f, tier);
    case BannerStep::Displayed: return in_block(E::SmallBannerDisplayed_H_Ecpm, f, tier);
    case BannerStep::Closed: return in_block(E::SmallBannerClosed_H_Ecpm, f, tier);
    case BannerStep::Clicked:
      // Clicks have one event per format, not per tier, so the format alone is the offset: Medium
      // adds 3.
      return static_cast<E>(static_cast<int>(E::SmallBannerClicked) + static_cast<int>(f));
    case BannerStep::WillDisplay:
    case BannerStep::Hide: break;
  }
  return std::nullopt;
}

void banner_step(BannerFormat format, BannerStep step, int tier) {
  write_line(banner_line(format, step, tier));
  report(banner_event(format, step, tier));
}

}  // namespace game
