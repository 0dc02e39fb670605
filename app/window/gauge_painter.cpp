/*
 * Draws the speedometer and nitro light in canvas units, back to front: panel, faint full dial,
 * coloured share, then the figures and the light. It issues GL calls directly, so the canvas
 * projection and blending must already be set.
 */
#include "app/window/gauge_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/window/gl.h"

namespace app::window {
namespace {

constexpr float kPi = 3.14159265f;
// The dial's sweep: from bottom left round the top to bottom right.
constexpr float kFrom = kPi * 0.75f, kSweep = kPi * 1.5f;

// A ring segment as a strip of outer and inner points. Steps follow the angle: 48 for the full
// sweep, 24 for half, never under 2. Canvas y runs downwards, so growing angles turn clockwise.
void arc(float cx, float cy, float r0, float r1, float a0, float a1) {
  const int steps = std::max(2, static_cast<int>((a1 - a0) / kSweep * 48));
  glBegin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    glVertex2f(cx + std::cos(a) * r1, cy + std::sin(a) * r1);
    glVertex2f(cx + std::cos(a) * r0, cy + std::sin(a) * r0);
  }
  glEnd();
}

}  // namespace

void draw_gauges(const view::Gauges& g, PicturePainter& pictures, TextRenderer& text, float pixels_per_unit) {
  const float cx = 960, cy = 960, radius = 110;
  pictures.rounded_box({cx - 140, cy - 130, 280, 230}, {0.05f, 0.06f, 0.09f, 0.55f}, 40, false);
  glColor4f(1, 1, 1, 0.18f);
  arc(cx, cy, radius - 16, radius, kFrom, kFrom + kSweep);
  // At 100 of a top 200 the share is 0.5 and half the dial fills; beyond the top it stays full.
  const float share = std::clamp(g.speed_kmh / g.top_kmh, 0.f, 1.f);
  // Green through amber to red as the car nears its top speed.
  glColor4f(0.25f + 0.75f * share, 0.85f - 0.55f * share * share, 0.3f, 0.95f);
  if (share > 0) arc(cx, cy, radius - 16, radius, kFrom, kFrom + kSweep * share);
  // Taken from the unclamped speed, so the figure goes on rising after the dial is full.
  const int kmh = static_cast<int>(std::lround(g.speed_kmh));
  text.draw(std::to_string(kmh), 64, {cx - 110, cy - 70, 220, 80}, pixels_per_unit);
  text.draw("km/h", 28, {cx - 80, cy + 4, 160, 36}, pixels_per_unit, {0.8f, 0.85f, 0.9f, 1});
  // The nitro light: lit while the nitro burns.
  const engine::LayoutRect light{cx - 70, cy + 46, 140, 40};
  pictures.rounded_box(light, g.nitro_on ? engine::Color{1, 0.45f, 0.85f, 0.95f} : engine::Color{0.2f, 0.2f, 0.25f, 0.7f},
                       20, false);
  text.draw("NITRO", 26, light, pixels_per_unit, g.nitro_on ? engine::Color{1, 1, 1, 1} : engine::Color{0.6f, 0.6f, 0.65f, 1});
}

}  // namespace app::window
