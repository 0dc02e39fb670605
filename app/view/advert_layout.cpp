/*
 * Places simulated adverts on the canvas, either as a card covering all of it or as a strip scaled
 * from SDK points and set against an edge, a corner or the centre.
 */
#include "app/view/advert_layout.h"

#include <algorithm>

#include "app/view/draw_list.h"

namespace app::view {

engine::LayoutRect banner_rect(platform::AdSize size, platform::AdPosition position) {
  using P = platform::AdPosition;
  // A 320 x 50 banner becomes about 839 x 131 units; the clamp keeps oversized banners within the
  // canvas.
  const float w = std::clamp(static_cast<float>(size.width) * kCanvasUnitsPerPoint, 0.f, kCanvasWidth);
  const float h = std::clamp(static_cast<float>(size.height) * kCanvasUnitsPerPoint, 0.f, kCanvasHeight);
  // Starts centred at the top, so each case changes just the coordinates that differ.
  float x = (kCanvasWidth - w) / 2;
  float y = 0;
  switch (position) {
    case P::Top: break;
    case P::Bottom: y = kCanvasHeight - h; break;
    case P::TopLeft: x = 0; break;
    case P::TopRight: x = kCanvasWidth - w; break;
    case P::BottomLeft: x = 0; y = kCanvasHeight - h; break;
    case P::BottomRight: x = kCanvasWidth - w; y = kCanvasHeight - h; break;
    case P::Center: y = (kCanvasHeight - h) / 2; break;
  }
  return {x, y, w, h};
}

AdvertItem full_screen_card(std::string label) { return {true, {0, 0, kCanvasWidth, kCanvasHeight}, std::move(label)}; }

AdvertItem banner_strip(platform::AdSize size, platform::AdPosition position, std::string label) {
  return {false, banner_rect(size, position), std::move(label)};
}

}  // namespace app::view
