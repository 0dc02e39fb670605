#include "app/window/scene_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace app::window {
namespace {

constexpr float kPi = 3.14159265f;

float column_length(const view::Mat4& m, int col) {
  const float x = m.at(0, col), y = m.at(1, col), z = m.at(2, col);
  return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

void ScenePainter::sky(const view::Environment& e) {
  // The view is cleared to the horizon's colour; only the sky above it is shaded (the
  // ground covers the rest), so software drawing does not fill the screen twice.
  glBegin(GL_QUADS);
  glColor4f(e.sky_top.r, e.sky_top.g, e.sky_top.b, 1);
  glVertex2f(0, 0);
  glVertex2f(view::kCanvasWidth, 0);
  glColor4f(e.horizon.r, e.horizon.g, e.horizon.b, 1);
  glVertex2f(view::kCanvasWidth, view::kCanvasHeight * 0.55f);
  glVertex2f(0, view::kCanvasHeight * 0.55f);
  glEnd();
}

void ScenePainter::light(const view::Environment& e) {
  // One sun, high and a little behind the usual camera; given in world space, so it is
  // set after the view matrix.
  const GLfloat towards_sun[4] = {view::kTowardsSun.x, view::kTowardsSun.y, view::kTowardsSun.z, 0};
  const GLfloat ambient[4] = {e.ambient.r, e.ambient.g, e.ambient.b, 1};
  const GLfloat diffuse[4] = {e.sun.r, e.sun.g, e.sun.b, 1};
  const GLfloat none[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, towards_sun);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, none);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
  // The ground fades into the horizon, so the world has a depth and an end. Only the
  // ground: fog on every mesh costs software drawing a quarter of its frame rate.
  const GLfloat fog[4] = {e.horizon.r, e.horizon.g, e.horizon.b, 1};
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, fog);
  glFogf(GL_FOG_START, e.fog_start);
  glFogf(GL_FOG_END, e.fog_end);
}

void ScenePainter::ground(const view::Environment& e, const view::DrawList& list) {
  if (!list.ground_y) return;
  const float y = *list.ground_y, cx = list.camera.position.x, cz = list.camera.position.z, half = 1000;
  // Fields in two greens, in tiles: the pattern shows how fast the ground goes by, and
  // fog is worked out at the corners, so one huge quad would be all fog. Plain colours,
  // no texture: the ground fills half the screen.
  const float tile = half / 12;
  const float x0 = std::floor((cx - half) / tile) * tile, z0 = std::floor((cz - half) / tile) * tile;
  const engine::Color dark{e.ground.r * 0.85f, e.ground.g * 0.85f, e.ground.b * 0.85f, 1};
  glEnable(GL_FOG);
  glNormal3f(0, 1, 0);
  glBegin(GL_QUADS);
  for (int i = 0; i < 24; ++i)
    for (int j = 0; j < 24; ++j) {
      const float xa = x0 + static_cast<float>(j) * tile, za = z0 + static_cast<float>(i) * tile;
      const bool odd = (static_cast<long>(std::floor(xa / tile)) + static_cast<long>(std::floor(za / tile))) % 2 != 0;
      const engine::Color& c = odd ? dark : e.ground;
      glColor4f(c.r, c.g, c.b, 1);
      glVertex3f(xa, y, za);
      glVertex3f(xa + tile, y, za);
      glVertex3f(xa + tile, y, za + tile);
      glVertex3f(xa, y, za + tile);
    }
  glEnd();
  glDisable(GL_FOG);
}

void ScenePainter::markings(const view::MeshItem& m) {
  if (m.material && m.shape == engine::Primitive::Cylinder && *m.material == "tyre") return hub(m);
  if (!m.material || m.shape != engine::Primitive::Box) return;
  const bool road = *m.material == "road", ramp = *m.material == "ramp";
  if (!road && !ramp) return;
  // Drawn as thin quads on the box's top face, in the unit box's own coordinates (the
  // model matrix is still set): only the paint's own pixels are drawn again.
  const float along_x = column_length(m.model, 0), along_z = column_length(m.model, 2);
  const bool z_long = along_z >= along_x;
  const float length = std::max(along_x, along_z), width = std::min(along_x, along_z);
  if (length <= 0 || width <= 0) return;
  // A quad from `a` to `b` across and `c` to `d` along, on the top face.
  auto quad = [&](float a, float b, float c, float d) {
    const float top = 0.5f;
    if (z_long) {
      glVertex3f(a, top, c); glVertex3f(b, top, c); glVertex3f(b, top, d); glVertex3f(a, top, d);
    } else {
      glVertex3f(c, top, a); glVertex3f(c, top, b); glVertex3f(d, top, b); glVertex3f(d, top, a);
    }
  };
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);
  glNormal3f(0, 1, 0);
  glBegin(GL_QUADS);
  if (road) {
    // White edge lines 0.25 m wide, 0.4 m in; a dashed middle line, 3 m of every 6.
    const float line = 0.25f / width, in = 0.4f / width;
    glColor4f(0.92f, 0.92f, 0.90f, 1);
    quad(-0.5f + in, -0.5f + in + line, -0.5f, 0.5f);
    quad(0.5f - in - line, 0.5f - in, -0.5f, 0.5f);
    const int dashes = std::min(400, static_cast<int>(length / 6));
    for (int i = 0; i < dashes; ++i) {
      const float c = -0.5f + (static_cast<float>(i) * 6 + 1.5f) / length;
      quad(-line / 2, line / 2, c, c + 3 / length);
    }
  } else {
    // Yellow bands across the ramp, so its rise reads at speed.
    glColor4f(1, 0.82f, 0.15f, 1);
    const int bands = std::max(2, static_cast<int>(length / 2));
    for (int i = 0; i < bands; i += 2) {
      const float c = -0.5f + static_cast<float>(i) / static_cast<float>(bands);
      quad(-0.5f, 0.5f, c, c + 1.f / static_cast<float>(bands));
    }
  }
  glEnd();
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// A grey rim and a bar across it on each side of a tyre: the bar turns as the wheel
// rolls, so a moving car's wheels are seen to turn (the unit cylinder's caps, y = ±0.5).
void ScenePainter::hub(const view::MeshItem&) {
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);
  for (float side : {-0.5f, 0.5f}) {
    glNormal3f(0, side, 0);
    glColor4f(0.62f, 0.64f, 0.68f, 1);
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0, side, 0);
    for (int i = 0; i <= 16; ++i) {
      const float a = static_cast<float>(i) * 2 * kPi / 16;
      glVertex3f(std::cos(a) * 0.3f, side, std::sin(a) * 0.3f);
    }
    glEnd();
    glColor4f(0.15f, 0.15f, 0.17f, 1);
    glBegin(GL_QUADS);
    glVertex3f(-0.28f, side, -0.05f);
    glVertex3f(0.28f, side, -0.05f);
    glVertex3f(0.28f, side, 0.05f);
    glVertex3f(-0.28f, side, 0.05f);
    glEnd();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

namespace {

engine::Vec3 along(engine::Vec3 o, engine::Vec3 d, float t) { return {o.x + d.x * t, o.y + d.y * t, o.z + d.z * t}; }

// A box from `from` to `from + axis * length` with a square section `thick` across,
// in bands of `band` metres that take turns between two colours; `rows` > 1 checks each
// band across its height as well (a chequered board).
void banded_bar(engine::Vec3 from, engine::Vec3 axis, float length, engine::Vec3 side, engine::Vec3 up, float thick,
                float tall, float band, const engine::Color& a, const engine::Color& b, int rows = 1) {
  const int bands = std::max(1, static_cast<int>(std::lround(length / band)));
  const float step = length / static_cast<float>(bands), row = tall / static_cast<float>(rows);
  const engine::Vec3 s = side * (thick / 2);
  glBegin(GL_QUADS);
  for (int i = 0; i < bands; ++i)
    for (int r = 0; r < rows; ++r) {
      const engine::Color& c = (i + r) % 2 == 0 ? a : b;
      glColor4f(c.r, c.g, c.b, 1);
      const engine::Vec3 p0 = along(along(from, axis, step * static_cast<float>(i)), up, row * static_cast<float>(r) - tall / 2);
      const engine::Vec3 p1 = along(p0, axis, step), q0 = along(p0, up, row), q1 = along(p1, up, row);
      for (float f : {-1.f, 1.f}) {  // the two broad faces
        glNormal3f(side.x * f, side.y * f, side.z * f);
        const engine::Vec3 o = s * f;
        glVertex3f(p0.x + o.x, p0.y + o.y, p0.z + o.z);
        glVertex3f(p1.x + o.x, p1.y + o.y, p1.z + o.z);
        glVertex3f(q1.x + o.x, q1.y + o.y, q1.z + o.z);
        glVertex3f(q0.x + o.x, q0.y + o.y, q0.z + o.z);
      }
      for (const bool top : {false, true}) {  // the bottom and top faces of the outer rows
        if (top ? r != rows - 1 : r != 0) continue;
        const engine::Vec3 e0 = top ? q0 : p0, e1 = top ? q1 : p1;
        const float f = top ? 1.f : -1.f;
        glNormal3f(up.x * f, up.y * f, up.z * f);
        glVertex3f(e0.x - s.x, e0.y - s.y, e0.z - s.z);
        glVertex3f(e1.x - s.x, e1.y - s.y, e1.z - s.z);
        glVertex3f(e1.x + s.x, e1.y + s.y, e1.z + s.z);
        glVertex3f(e0.x + s.x, e0.y + s.y, e0.z + s.z);
      }
    }
  glEnd();
}

}  // namespace

void ScenePainter::gates(const view::DrawList& list) {
  for (const view::Gate& g : list.gates) {
    engine::Vec3 span = g.right_top - g.left_top;
    const float width = std::sqrt(span.x * span.x + span.y * span.y + span.z * span.z);
    if (width <= 0.01f || g.height <= 0) continue;
    span = span / width;
    const engine::Vec3 up(0, 1, 0);
    // Across the road: the way the car drives through the gate.
    engine::Vec3 through(span.z, 0, -span.x);
    const float tl = std::sqrt(through.x * through.x + through.z * through.z);
    if (tl <= 0) continue;
    through = through / tl;
    const float post = 0.45f, beam = g.checkered ? 1.2f : 0.7f;
    // Posts in bands half a metre tall, from the ground to the beam.
    for (const engine::Vec3& top : {g.left_top, g.right_top}) {
      const engine::Vec3 foot(top.x, top.y - g.height, top.z);
      banded_bar(foot, up, g.height + beam / 2, through, span, post, post, 0.5f, g.paint,
                 g.stripe);
    }
    // The beam between the tops, a little wider than the posts stand apart.
    banded_bar(along(g.left_top, span, -post / 2), span, width + post, through, up, 0.35f, beam,
               g.checkered ? beam / 2 : 1.0f, g.checkered ? engine::Color{0.08f, 0.08f, 0.08f, 1} : g.paint, g.stripe,
               g.checkered ? 2 : 1);
  }
}

void ScenePainter::shadows(const view::DrawList& list, bool skip_mapped) {
  if (list.shadows.empty()) return;
  // Soft dark discs on the surface under the car, drawn just above it.
  glDisable(GL_LIGHTING);
  glDepthMask(GL_FALSE);
  for (const view::Shadow& s : list.shadows) {
    if (skip_mapped && s.mapped) continue;
    engine::Vec3 n = s.normal;
    // Two directions in the surface.
    engine::Vec3 a = std::abs(n.y) < 0.9f ? engine::Vec3(0, 1, 0) : engine::Vec3(1, 0, 0);
    engine::Vec3 u(n.y * a.z - n.z * a.y, n.z * a.x - n.x * a.z, n.x * a.y - n.y * a.x);
    const float ul = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    if (ul <= 0) continue;
    u = engine::Vec3(u.x / ul, u.y / ul, u.z / ul);
    const engine::Vec3 v(n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x);
    const engine::Vec3 c(s.point.x + n.x * 0.04f, s.point.y + n.y * 0.04f, s.point.z + n.z * 0.04f);
    glBegin(GL_TRIANGLE_FAN);
    glColor4f(0, 0, 0, s.darkness);
    glVertex3f(c.x, c.y, c.z);
    glColor4f(0, 0, 0, 0);
    for (int i = 0; i <= 24; ++i) {
      const float t = static_cast<float>(i) * 2 * kPi / 24;
      const float cu = std::cos(t) * s.radius, sv = std::sin(t) * s.radius;
      glVertex3f(c.x + u.x * cu + v.x * sv, c.y + u.y * cu + v.y * sv, c.z + u.z * cu + v.z * sv);
    }
    glEnd();
  }
  glDepthMask(GL_TRUE);
  glEnable(GL_LIGHTING);
}

}  // namespace app::window
