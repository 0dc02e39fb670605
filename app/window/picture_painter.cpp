#include "app/window/picture_painter.h"

#include <algorithm>
#include <cmath>

#include "app/window/gl.h"

namespace app::window {
namespace {

constexpr float kPi = 3.14159265f;

engine::Color shade(engine::Color c, float k) { return {std::min(1.f, c.r * k), std::min(1.f, c.g * k), std::min(1.f, c.b * k), c.a}; }

// A cheap hash for the speed lines' places: the same on every run.
float noise(unsigned n) {
  n = (n << 13) ^ n;
  return static_cast<float>((n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu) / 2147483647.f;
}

// The first `share` of the box's edge, clockwise from the top middle, `band` wide.
void edge_band(const engine::LayoutRect& r, float band, float share) {
  const float w = r.width, h = r.height;
  // The path: half the top, the right side, the bottom, the left side, the other half.
  const float legs[5] = {w / 2, h, w, h, w / 2};
  float left = share * 2 * (w + h);
  float x = r.x + w / 2, y = r.y;
  const float dx[5] = {1, 0, -1, 0, 1}, dy[5] = {0, 1, 0, -1, 0};
  for (int i = 0; i < 5 && left > 0; ++i) {
    const float len = std::min(left, legs[i]);
    const float x1 = x + dx[i] * len, y1 = y + dy[i] * len;
    // Each leg is a strip just inside the edge.
    const float ox = dy[i] != 0 ? (dy[i] > 0 ? -band : 0) : 0, oy = dx[i] != 0 ? (dx[i] > 0 ? 0 : -band) : 0;
    fill_rect(std::min(x, x1) + ox, std::min(y, y1) + oy, std::max(std::abs(x1 - x), band), std::max(std::abs(y1 - y), band));
    x = x1;
    y = y1;
    left -= len;
  }
}

}  // namespace

void fill_rect(float x, float y, float w, float h) {
  if (w <= 0 || h <= 0) return;
  glBegin(GL_QUADS);
  glVertex2f(x, y);
  glVertex2f(x + w, y);
  glVertex2f(x + w, y + h);
  glVertex2f(x, y + h);
  glEnd();
}

void frame_rect(float x, float y, float w, float h, float line) {
  fill_rect(x, y, w, line);
  fill_rect(x, y + h - line, w, line);
  fill_rect(x, y + line, line, h - 2 * line);
  fill_rect(x + w - line, y + line, line, h - 2 * line);
}

void PicturePainter::rounded_box(const engine::LayoutRect& r, engine::Color c, float radius, bool border) {
  if (r.width <= 0 || r.height <= 0) return;
  radius = std::clamp(radius, 0.f, std::min(r.width, r.height) / 2);
  // The outline: four quarter circles, clockwise from the top left.
  float pts[4 * 7][2];
  const float cx[4] = {r.x + radius, r.x + r.width - radius, r.x + r.width - radius, r.x + radius};
  const float cy[4] = {r.y + radius, r.y + radius, r.y + r.height - radius, r.y + r.height - radius};
  int n = 0;
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i < 7; ++i) {
      const float a = kPi + static_cast<float>(corner) * kPi / 2 + static_cast<float>(i) * (kPi / 2) / 6;
      pts[n][0] = cx[corner] + std::cos(a) * radius;
      pts[n][1] = cy[corner] + std::sin(a) * radius;
      ++n;
    }
  // Lighter at the top, darker at the bottom, as if lit from above.
  const engine::Color top = shade(c, 1.25f), bottom = shade(c, 0.8f);
  auto colour_at = [&](float y) {
    const float t = (y - r.y) / r.height;
    glColor4f(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, c.a);
  };
  glBegin(GL_TRIANGLE_FAN);
  colour_at(r.y + r.height / 2);
  glVertex2f(r.x + r.width / 2, r.y + r.height / 2);
  for (int i = 0; i <= n; ++i) {
    colour_at(pts[i % n][1]);
    glVertex2f(pts[i % n][0], pts[i % n][1]);
  }
  glEnd();
  if (!border) return;
  glLineWidth(2);
  glColor4f(1, 1, 1, 0.55f * c.a);
  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < n; ++i) glVertex2f(pts[i][0], pts[i][1]);
  glEnd();
}

void PicturePainter::icon(view::Icon which, const engine::LayoutRect& r, float alpha) {
  const auto& tris = view::icon_triangles(which);
  if (tris.empty()) return;
  const float side = std::min(r.width, r.height);
  const float x0 = r.x + (r.width - side) / 2, y0 = r.y + (r.height - side) / 2;
  glBegin(GL_TRIANGLES);
  for (const view::IconTriangle& t : tris) {
    glColor4f(t.color.r, t.color.g, t.color.b, t.color.a * alpha);
    for (int i = 0; i < 3; ++i) glVertex2f(x0 + t.x[i] * side, y0 + t.y[i] * side);
  }
  glEnd();
}

void PicturePainter::speed_lines(const engine::LayoutRect& r, engine::Color c) {
  // Streaks rush in from the edges and fade out well before the middle, where the road
  // and the car are.
  const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  const float reach = std::sqrt(r.width * r.width + r.height * r.height) / 2;
  glBegin(GL_TRIANGLES);
  for (unsigned i = 0; i < 72; ++i) {
    const float a = (static_cast<float>(i) + noise(i * 7 + frame_ / 3)) * 2 * kPi / 72;
    const float inner = reach * (0.55f + 0.25f * noise(i * 13 + frame_ / 2));
    const float ux = std::cos(a), uy = std::sin(a), half = 0.006f + 0.006f * noise(i * 31);
    const float wx = -uy * reach * half, wy = ux * reach * half;
    glColor4f(c.r, c.g, c.b, 0);
    glVertex2f(cx + ux * inner, cy + uy * inner);
    glColor4f(c.r, c.g, c.b, c.a);
    glVertex2f(cx + ux * reach + wx, cy + uy * reach + wy);
    glVertex2f(cx + ux * reach - wx, cy + uy * reach - wy);
  }
  glEnd();
  // A faint vignette in the effect's colour at the very edges.
  const float band = r.height * 0.08f;
  glBegin(GL_QUADS);
  for (int side = 0; side < 2; ++side) {
    const float y0 = side == 0 ? r.y : r.y + r.height - band, y1 = y0 + band;
    const float a0 = side == 0 ? c.a * 0.5f : 0, a1 = side == 0 ? 0 : c.a * 0.5f;
    glColor4f(c.r, c.g, c.b, a0);
    glVertex2f(r.x, y0);
    glVertex2f(r.x + r.width, y0);
    glColor4f(c.r, c.g, c.b, a1);
    glVertex2f(r.x + r.width, y1);
    glVertex2f(r.x, y1);
  }
  glEnd();
}

void PicturePainter::face(const view::Picture& p, const engine::LayoutRect& r, float alpha, float pixels_per_unit) {
  const view::FaceLayout f = view::face_layout(p, r);
  if (f.icon.width > 0) icon(p.icon, f.icon, alpha);
  if (f.words.width > 0) text_.draw(p.caption, f.font_size, f.words, pixels_per_unit, {1, 1, 1, alpha});
}

void PicturePainter::paint(const view::Picture& p, const engine::LayoutRect& r, engine::Color tint, float fill,
                           float pixels_per_unit) {
  const float radius = std::min(r.width, r.height) * 0.18f;
  switch (p.look) {
    case view::Look::Plain:
      glColor4f(tint.r, tint.g, tint.b, tint.a);
      fill_rect(r.x, r.y, r.width * fill, r.height);
      return;
    case view::Look::Dim:
      glColor4f(tint.r, tint.g, tint.b, tint.a);
      fill_rect(r.x, r.y, r.width, r.height);
      return;
    case view::Look::Backdrop: {
      // Darker at the bottom, where the buttons sit.
      glBegin(GL_QUADS);
      glColor4f(tint.r, tint.g, tint.b, tint.a * 0.8f);
      glVertex2f(r.x, r.y);
      glVertex2f(r.x + r.width, r.y);
      const engine::Color low = shade(tint, 0.5f);
      glColor4f(low.r, low.g, low.b, std::min(1.f, tint.a * 1.2f));
      glVertex2f(r.x + r.width, r.y + r.height);
      glVertex2f(r.x, r.y + r.height);
      glEnd();
      return;
    }
    case view::Look::Letterbox: {
      glColor4f(tint.r, tint.g, tint.b, tint.a);
      const float bar = r.height * 0.11f;
      fill_rect(r.x, r.y, r.width, bar);
      fill_rect(r.x, r.y + r.height - bar, r.width, bar);
      return;
    }
    case view::Look::SpeedLines:
      speed_lines(r, tint);
      return;
    case view::Look::Countdown: {
      // Round the revive button, not over it: a band along the box's edge that runs
      // down clockwise from the top middle.
      const float band = std::max(8.f, std::min(r.width, r.height) * 0.04f);
      glColor4f(0, 0, 0, 0.45f * tint.a);
      edge_band(r, band, 1);
      glColor4f(tint.r, tint.g, tint.b, tint.a);
      edge_band(r, band, std::clamp(fill, 0.f, 1.f));
      return;
    }
    case view::Look::IconOnly:
      icon(p.icon, r, tint.a);
      return;
    case view::Look::Glow: {
      // A small glow (a star being won) is a round halo; a large one (the chosen level)
      // also gets a bright edge.
      const bool large = r.width > 150 && r.height > 150;
      rounded_box(r, {tint.r, tint.g, tint.b, tint.a * 0.5f}, large ? radius : std::min(r.width, r.height) / 2, false);
      if (large) {
        glColor4f(tint.r, tint.g, tint.b, tint.a);
        frame_rect(r.x, r.y, r.width, r.height, 4);
      }
      return;
    }
    case view::Look::LockVeil: {
      rounded_box(r, tint, radius, false);
      // The lock sits low, under the level number, which stays readable.
      const float side = std::min(r.width, r.height) * 0.5f;
      icon(p.icon, {r.x + (r.width - side) / 2, r.y + r.height - side - r.height * 0.04f, side, side});
      return;
    }
    case view::Look::Panel:
      rounded_box({r.x, r.y, r.width * fill, r.height}, tint, radius, r.width > 30 && r.height > 30);
      face(p, r, tint.a < 0.7f ? 1 : tint.a, pixels_per_unit);
      return;
  }
}

}  // namespace app::window
