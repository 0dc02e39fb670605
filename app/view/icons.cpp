/*
 * Builds icons as lists of coloured triangles in the unit square and keeps each list for later
 * calls. icon_triangles() looks in its cache and on a miss runs make(), which picks the recipe for
 * the icon and chains Shape calls. Shape carries a current colour that goes into each triangle it
 * appends, so color() must come before the shapes it is meant for. Order matters as well: details
 * are appended after the body they lie on, for a renderer that draws the list from front to back.
 */
#include "app/view/icons.h"

#include <array>
#include <cmath>
#include <map>

namespace app::view {
namespace {

constexpr float kPi = 3.14159265f;
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGold{1.00f, 0.80f, 0.15f, 1};
const engine::Color kDarkGold{0.80f, 0.55f, 0.05f, 1};
const engine::Color kRed{0.90f, 0.15f, 0.20f, 1};
const engine::Color kOrange{1.00f, 0.55f, 0.10f, 1};
const engine::Color kGrey{0.55f, 0.55f, 0.58f, 1};

// Small builder: every shape appends triangles.
struct Shape {
  std::vector<IconTriangle> t;
  // Stays in force until the next color() call, so a recipe that sets none comes out white.
  engine::Color c = kWhite;

  Shape& color(engine::Color col) {
    c = col;
    return *this;
  }
  Shape& tri(float x0, float y0, float x1, float y1, float x2, float y2) {
    t.push_back({{x0, x1, x2}, {y0, y1, y2}, c});
    return *this;
  }
  Shape& rect(float x, float y, float w, float h) {
    // Two triangles that share the diagonal from the top left to the bottom right corner.
    tri(x, y, x + w, y, x + w, y + h);
    return tri(x, y, x + w, y + h, x, y + h);
  }
  // A convex polygon as a fan.
  Shape& poly(std::initializer_list<std::array<float, 2>> pts) {
    const auto* p = pts.begin();
    // Each triangle joins the first point to the next two along: four points give (0,1,2) and
    // (0,2,3). Fewer than three points add nothing, and `i + 1 < size` stays right for an empty
    // list, where an unsigned `size - 1` would wrap round.
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) tri(p[0][0], p[0][1], p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
    return *this;
  }
  // A disc is a full ring with no hole; its edge is a polygon of `steps` sides.
  Shape& disc(float cx, float cy, float r, int steps = 24) { return ring(cx, cy, 0, r, 0, 2 * kPi, steps); }
  // A band between two radii from angle a0 to a1 (radians, 0 = right, clockwise on screen).
  Shape& ring(float cx, float cy, float r0, float r1, float a0, float a1, int steps = 24) {
    for (int i = 0; i < steps; ++i) {
      // The end angle of one step and the start angle of the next come from the same sum, so
      // neighbours meet without a crack. As y runs down, pi to 2 pi is the upper half and 0 to pi
      // the lower one.
      const float u = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
      const float v = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(steps);
      const float ux = std::cos(u), uy = std::sin(u), vx = std::cos(v), vy = std::sin(v);
      tri(cx + ux * r1, cy + uy * r1, cx + vx * r1, cy + vy * r1, cx + vx * r0, cy + vy * r0);
      // With r0 at zero this triangle would have two corners in the centre and no area, so a disc
      // of 24 steps takes 24 triangles and a ring 48.
      if (r0 > 0) tri(cx + ux * r1, cy + uy * r1, cx + vx * r0, cy + vy * r0, cx + ux * r0, cy + uy * r0);
    }
    return *this;
  }
  // A thick straight stroke.
  Shape& line(float x0, float y0, float x1, float y1, float width) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    // A stroke of no length has no direction, and the division by `len` below would give NaN
    // corners.
    if (len <= 0) return *this;
    // The stroke's normal, scaled to half the width: a level stroke of width 0.14 reaches 0.07 to
    // either side of its centre line.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    tri(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny);
    return tri(x0 + nx, y0 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny);
  }
  Shape& star(float cx, float cy, float r) {
    for (int i = 0; i < 5; ++i) {
      // The first point is straight up (-90 degrees) and the others follow every 72. The inner
      // corners lie 36 degrees to each side at 0.42 of the radius, so neighbouring points share
      // them.
      const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
      const float l = a - kPi / 5, rgt = a + kPi / 5;
      const float in = r * 0.42f;
      // The outer point first, then the wedge from the centre that fills the middle behind it.
      tri(cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(rgt) * in, cy + std::sin(rgt) * in,
          cx + std::cos(l) * in, cy + std::sin(l) * in);
      tri(cx, cy, cx + std::cos(l) * in, cy + std::sin(l) * in, cx + std::cos(rgt) * in, cy + std::sin(rgt) * in);
    }
    return *this;
  }
};

std::vector<IconTriangle> make(Icon icon) {
  Shape s;
  switch (icon) {
    case Icon::None: break;
    case Icon::Left: s.poly({{{0.70f, 0.15f}}, {{0.70f, 0.85f}}, {{0.22f, 0.50f}}}); break;
    case Icon::Right: s.poly({{{0.30f, 0.15f}}, {{0.78f, 0.50f}}, {{0.30f, 0.85f}}}); break;
    case Icon::Up: s.poly({{{0.50f, 0.12f}}, {{0.85f, 0.55f}}, {{0.15f, 0.55f}}}).rect(0.38f, 0.55f, 0.24f, 0.33f); break;
    case Icon::Down: s.poly({{{0.50f, 0.88f}}, {{0.15f, 0.45f}}, {{0.85f, 0.45f}}}).rect(0.38f, 0.12f, 0.24f, 0.33f); break;
    case Icon::Pause: s.rect(0.25f, 0.2f, 0.17f, 0.6f).rect(0.58f, 0.2f, 0.17f, 0.6f); break;
    case Icon::Play: s.poly({{{0.30f, 0.18f}}, {{0.80f, 0.50f}}, {{0.30f, 0.82f}}}); break;
    case Icon::Skip:
      s.poly({{{0.15f, 0.22f}}, {{0.50f, 0.50f}}, {{0.15f, 0.78f}}}).poly({{{0.48f, 0.22f}}, {{0.83f, 0.50f}}, {{0.48f, 0.78f}}});
      break;
    case Icon::Reset:
      // A circular arrow, the way back.
      s.ring(0.5f, 0.52f, 0.22f, 0.33f, -kPi * 0.35f, kPi * 1.35f, 28);
      // The ring runs from -63 to 243 degrees, which leaves a gap of 54 at the top; the arrow head
      // covers the ring's right end there.
      s.poly({{{0.62f, 0.05f}}, {{0.86f, 0.26f}}, {{0.56f, 0.36f}}});
      break;
    case Icon::Home:
      // The walls start at 0.48, a little above the roof's lower edge at 0.50, so no seam shows
      // between them.
      s.poly({{{0.50f, 0.12f}}, {{0.90f, 0.50f}}, {{0.10f, 0.50f}}}).rect(0.22f, 0.48f, 0.56f, 0.38f);
      s.color({0.15f, 0.15f, 0.18f, 1}).rect(0.43f, 0.62f, 0.14f, 0.24f);
      break;
    case Icon::Close: s.line(0.22f, 0.22f, 0.78f, 0.78f, 0.14f).line(0.78f, 0.22f, 0.22f, 0.78f, 0.14f); break;
    case Icon::Check: s.line(0.18f, 0.52f, 0.42f, 0.76f, 0.14f).line(0.38f, 0.76f, 0.84f, 0.26f, 0.14f); break;
    case Icon::Back: s.line(0.30f, 0.50f, 0.80f, 0.50f, 0.14f).poly({{{0.14f, 0.50f}}, {{0.44f, 0.22f}}, {{0.44f, 0.78f}}}); break;
    case Icon::Next: s.line(0.20f, 0.50f, 0.70f, 0.50f, 0.14f).poly({{{0.86f, 0.50f}}, {{0.56f, 0.22f}}, {{0.56f, 0.78f}}}); break;
    // The dark star is larger and sits 0.02 lower, which leaves a rim that is thicker below, like
    // a shadow.
    case Icon::Star: s.color(kDarkGold).star(0.5f, 0.54f, 0.46f).color(kGold).star(0.5f, 0.52f, 0.40f); break;
    case Icon::StarEmpty: s.color({0.25f, 0.25f, 0.28f, 0.9f}).star(0.5f, 0.54f, 0.46f).color(kGrey).star(0.5f, 0.52f, 0.30f); break;
    case Icon::Heart:
      // The triangle's top edge at 0.46 runs through both discs, which reach down to 0.58, so the
      // three merge into one outline.
      s.color(kRed).disc(0.33f, 0.38f, 0.2f).disc(0.67f, 0.38f, 0.2f).poly({{{0.14f, 0.46f}}, {{0.86f, 0.46f}}, {{0.5f, 0.86f}}});
      break;
    case Icon::Coin:
      s.color(kDarkGold).disc(0.5f, 0.5f, 0.42f).color(kGold).disc(0.5f, 0.5f, 0.34f);
      s.color(kDarkGold).rect(0.44f, 0.30f, 0.12f, 0.40f);
      break;
    case Icon::Lock:
      s.color({0.85f, 0.85f, 0.88f, 1}).ring(0.5f, 0.42f, 0.14f, 0.22f, kPi, 2 * kPi, 16);
      // These bars carry the shackle's ends from 0.40 down to 0.48, past the body's top at 0.46,
      // so the two parts join.
      s.rect(0.28f, 0.40f, 0.06f, 0.08f).rect(0.66f, 0.40f, 0.06f, 0.08f);
      s.color(kGold).rect(0.22f, 0.46f, 0.56f, 0.40f).color({0.25f, 0.2f, 0.1f, 1}).rect(0.46f, 0.58f, 0.08f, 0.16f);
      break;
    case Icon::Flame:
      s.color(kOrange).disc(0.5f, 0.62f, 0.26f).poly({{{0.5f, 0.08f}}, {{0.74f, 0.56f}}, {{0.26f, 0.56f}}});
      s.color(kGold).disc(0.5f, 0.68f, 0.14f).poly({{{0.5f, 0.36f}}, {{0.63f, 0.66f}}, {{0.37f, 0.66f}}});
      break;
    case Icon::Gas:
      // A long pedal with its grip lines.
      s.poly({{{0.32f, 0.12f}}, {{0.72f, 0.12f}}, {{0.78f, 0.88f}}, {{0.26f, 0.88f}}});
      s.color({0.2f, 0.2f, 0.22f, 1});
      // The grips start at 0.24, 0.40, 0.56 and 0.72, all within the pedal's 0.12 to 0.88.
      for (int i = 0; i < 4; ++i) s.rect(0.36f, 0.24f + 0.16f * static_cast<float>(i), 0.32f, 0.05f);
      break;
    case Icon::Brake:
      s.rect(0.18f, 0.30f, 0.64f, 0.44f).color({0.2f, 0.2f, 0.22f, 1}).rect(0.26f, 0.44f, 0.48f, 0.06f).rect(0.26f, 0.56f, 0.48f, 0.06f);
      break;
    case Icon::Gear:
      s.ring(0.5f, 0.5f, 0.16f, 0.30f, 0, 2 * kPi, 24);
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        // A tooth every 45 degrees. Each starts at 0.26, inside the ring's outer radius of 0.30,
        // so its flat foot leaves no gap on the curve.
        s.line(0.5f + std::cos(a) * 0.26f, 0.5f + std::sin(a) * 0.26f, 0.5f + std::cos(a) * 0.42f,
               0.5f + std::sin(a) * 0.42f, 0.12f);
      }
      break;
    // The shoulders are the upper half of a disc whose centre lies at 0.92; their top at 0.56
    // stays clear of the head, which ends at 0.51.
    case Icon::Person: s.disc(0.5f, 0.34f, 0.17f).ring(0.5f, 0.92f, 0, 0.36f, kPi, 2 * kPi, 16); break;
    case Icon::Magnet:
      // The bend's left end spans x 0.18 to 0.34, just the width of the leg below it; a change to
      // either radius must move the legs too.
      s.color(kRed).ring(0.5f, 0.45f, 0.16f, 0.32f, kPi, 2 * kPi, 16).rect(0.18f, 0.44f, 0.16f, 0.26f).rect(0.66f, 0.44f, 0.16f, 0.26f);
      s.color({0.85f, 0.85f, 0.88f, 1}).rect(0.18f, 0.70f, 0.16f, 0.14f).rect(0.66f, 0.70f, 0.16f, 0.14f);
      break;
    case Icon::Clock:
      s.ring(0.5f, 0.52f, 0.30f, 0.38f, 0, 2 * kPi, 28).line(0.5f, 0.52f, 0.5f, 0.30f, 0.07f).line(0.5f, 0.52f, 0.66f, 0.60f, 0.07f);
      break;
    case Icon::Skull:
      s.disc(0.5f, 0.42f, 0.30f).rect(0.34f, 0.60f, 0.32f, 0.22f);
      s.color({0.1f, 0.1f, 0.12f, 1}).disc(0.39f, 0.42f, 0.08f).disc(0.61f, 0.42f, 0.08f).rect(0.42f, 0.70f, 0.04f, 0.12f).rect(0.54f, 0.70f, 0.04f, 0.12f);
      break;
    case Icon::Card:
      s.color({0.3f, 0.5f, 0.9f, 1}).rect(0.24f, 0.12f, 0.52f, 0.76f).color(kGold).star(0.5f, 0.5f, 0.18f);
      break;
    case Icon::Link:
      s.ring(0.36f, 0.6f, 0.10f, 0.17f, 0, 2 * kPi, 20).ring(0.64f, 0.4f, 0.10f, 0.17f, 0, 2 * kPi, 20).line(0.40f, 0.56f, 0.60f, 0.44f, 0.08f);
      break;
    case Icon::Sound:
      s.rect(0.14f, 0.38f, 0.16f, 0.24f).poly({{{0.28f, 0.38f}}, {{0.50f, 0.18f}}, {{0.50f, 0.82f}}, {{0.28f, 0.62f}}});
      s.ring(0.52f, 0.5f, 0.16f, 0.22f, -kPi / 4, kPi / 4, 8).ring(0.52f, 0.5f, 0.30f, 0.36f, -kPi / 4, kPi / 4, 8);
      break;
    case Icon::Trophy:
      // Angles 0 to pi give the lower half of a disc, so the cup is flat on top.
      s.color(kGold).ring(0.5f, 0.22f, 0, 0.30f, 0, kPi, 16).rect(0.45f, 0.50f, 0.10f, 0.22f).rect(0.30f, 0.72f, 0.40f, 0.12f);
      break;
  }
  return s.t;
}

}  // namespace

const std::vector<IconTriangle>& icon_triangles(Icon icon) {
  // A std::map leaves its elements in place when others are added, so a returned reference stays
  // good for the rest of the run. The cache has no lock: keep the calls on one thread.
  static std::map<Icon, std::vector<IconTriangle>> cache;
  auto it = cache.find(icon);
  if (it == cache.end()) it = cache.emplace(icon, make(icon)).first;
  return it->second;
}

}  // namespace app::view
