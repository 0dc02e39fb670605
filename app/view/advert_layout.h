#pragma once
// Where the simulated SDK's adverts sit on the canvas. Banner sizes are in the SDK's
// screen points; a landscape phone is 732 points wide (the SDK's full-width banner),
// which spans the 1920 canvas units.
#include <string>

#include "engine/ui/widget.h"
#include "platform/ads/ad_types.h"

namespace app::view {

inline constexpr float kCanvasUnitsPerPoint = 1920.f / 732.f;

struct AdvertItem {
  bool full_screen = false;  // a card over everything; else a banner strip
  engine::LayoutRect rect;
  std::string label;  // what the card or strip says (its unit id)
};

engine::LayoutRect banner_rect(platform::AdSize size, platform::AdPosition position);
AdvertItem full_screen_card(std::string label);
AdvertItem banner_strip(platform::AdSize size, platform::AdPosition position, std::string label);

}  // namespace app::view
