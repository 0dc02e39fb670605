#pragma once
// The speedometer and the nitro light of a car level, bottom middle between the
// driving buttons.
#include "app/view/hud_gauges.h"
#include "app/window/picture_painter.h"
#include "app/window/text_renderer.h"

namespace app::window {

void draw_gauges(const view::Gauges& g, PicturePainter& pictures, TextRenderer& text, float pixels_per_unit);

}  // namespace app::window
