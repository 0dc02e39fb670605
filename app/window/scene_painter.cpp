#include "app/window/scene_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace app::window {
namespace {

constexpr int kTex = 64;
constexpr float kPi = 3.14159265f;

std::uint8_t grain(int x, int y, unsigned seed) {
  unsigned n = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
  n = (n ^ (n >> 13)) * 1274126177u;
  return static_cast<std::uint8_t>(n >> 24);
}

GLuint upload(const std::vector<std::uint8_t>& rgba) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTex, kTex, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return t;
}

// Drawn over the road's own lit colour (decal): white edge lines and a dashed middle
// line, and a faint dark grain between them.
std::vector<std::uint8_t> road_texture() {
  std::vector<std::uint8_t> p(kTex * kTex * 4);
  for (int y = 0; y < kTex; ++y)
    for (int x = 0; x < kTex; ++x) {
      const bool edge = (x >= 2 && x <= 4) || (x >= kTex - 5 && x <= kTex - 3);
      const bool dash = x >= kTex / 2 - 1 && x <= kTex / 2 && y < kTex / 2;
      auto* q = &p[static_cast<std::size_t>((y * kTex + x) * 4)];
      const std::uint8_t v = (edge || dash) ? 240 : 0;
      q[0] = q[1] = q[2] = v;
      q[3] = (edge || dash) ? 230 : static_cast<std::uint8_t>(grain(x, y, 1) / 6);
    }
  return p;
}

// Yellow and dark stripes across the ramp, so its rise reads at speed.
std::vector<std::uint8_t> ramp_texture() {
  std::vector<std::uint8_t> p(kTex * kTex * 4);
  for (int y = 0; y < kTex; ++y)
    for (int x = 0; x < kTex; ++x) {
      const bool light = ((x + y) / 8) % 2 == 0;
      auto* q = &p[static_cast<std::size_t>((y * kTex + x) * 4)];
      q[0] = light ? 255 : 30;
      q[1] = light ? 215 : 30;
      q[2] = light ? 40 : 30;
      q[3] = 150;
    }
  return p;
}

std::vector<std::uint8_t> grass_texture() {
  std::vector<std::uint8_t> p(kTex * kTex * 4);
  for (int y = 0; y < kTex; ++y)
    for (int x = 0; x < kTex; ++x) {
      // Fields: a faint grid of paths and grain, to show how fast the ground goes by.
      const int v = 190 + grain(x, y, 7) / 5 - ((x % 32 == 0 || y % 32 == 0) ? 40 : 0);
      auto* q = &p[static_cast<std::size_t>((y * kTex + x) * 4)];
      q[0] = q[1] = q[2] = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
      q[3] = 255;
    }
  return p;
}

float column_length(const view::Mat4& m, int col) {
  const float x = m.at(0, col), y = m.at(1, col), z = m.at(2, col);
  return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

ScenePainter::~ScenePainter() {
  const GLuint all[3] = {road_, ramp_, grass_};
  for (GLuint t : all)
    if (t) glDeleteTextures(1, &t);
}

void ScenePainter::make_textures() {
  if (road_) return;
  road_ = upload(road_texture());
  ramp_ = upload(ramp_texture());
  grass_ = upload(grass_texture());
}

void ScenePainter::sky(const view::Environment& e) {
  glBegin(GL_QUADS);
  glColor4f(e.sky_top.r, e.sky_top.g, e.sky_top.b, 1);
  glVertex2f(0, 0);
  glVertex2f(view::kCanvasWidth, 0);
  glColor4f(e.horizon.r, e.horizon.g, e.horizon.b, 1);
  glVertex2f(view::kCanvasWidth, view::kCanvasHeight * 0.55f);
  glVertex2f(0, view::kCanvasHeight * 0.55f);
  glVertex2f(0, view::kCanvasHeight * 0.55f);
  glVertex2f(view::kCanvasWidth, view::kCanvasHeight * 0.55f);
  glVertex2f(view::kCanvasWidth, view::kCanvasHeight);
  glVertex2f(0, view::kCanvasHeight);
  glEnd();
}

void ScenePainter::light(const view::Environment& e) {
  // One sun, high and a little behind the usual camera; given in world space, so it is
  // set after the view matrix.
  const GLfloat towards_sun[4] = {0.35f, 1.0f, -0.55f, 0};
  const GLfloat ambient[4] = {e.ambient.r, e.ambient.g, e.ambient.b, 1};
  const GLfloat diffuse[4] = {e.sun.r, e.sun.g, e.sun.b, 1};
  const GLfloat none[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, towards_sun);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, none);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
  // Far things fade into the horizon, so the world has a depth and an end.
  const GLfloat fog[4] = {e.horizon.r, e.horizon.g, e.horizon.b, 1};
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, fog);
  glFogf(GL_FOG_START, e.fog_start);
  glFogf(GL_FOG_END, e.fog_end);
}

void ScenePainter::ground(const view::Environment& e, const view::DrawList& list) {
  if (!list.ground_y) return;
  make_textures();
  const float y = *list.ground_y, cx = list.camera.position.x, cz = list.camera.position.z, half = 1000;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, grass_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glColor4f(e.ground.r, e.ground.g, e.ground.b, 1);
  // Texture coordinates from the world's own x and z, so the fields stay put. In
  // tiles, because fog is worked out at the corners: one huge quad would be all fog.
  const float k = 1.f / 40, tile = half / 12;
  const float x0 = std::floor((cx - half) / tile) * tile, z0 = std::floor((cz - half) / tile) * tile;
  glNormal3f(0, 1, 0);
  for (int i = 0; i < 24; ++i) {
    glBegin(GL_QUAD_STRIP);
    const float za = z0 + static_cast<float>(i) * tile, zb = za + tile;
    for (int j = 0; j <= 24; ++j) {
      const float x = x0 + static_cast<float>(j) * tile;
      glTexCoord2f(x * k, za * k);
      glVertex3f(x, y, za);
      glTexCoord2f(x * k, zb * k);
      glVertex3f(x, y, zb);
    }
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
}

bool ScenePainter::bind_markings(const view::MeshItem& m) {
  if (!m.material || m.shape != engine::Primitive::Box) return false;
  const bool road = *m.material == "road", ramp = *m.material == "ramp";
  if (!road && !ramp) return false;
  make_textures();
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, road ? road_ : ramp_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  // The unit box's own coordinates: across the road 0..1, along it one dash every 6 m.
  const float along_x = column_length(m.model, 0), along_z = column_length(m.model, 2);
  const bool z_long = along_z >= along_x;
  const float length = std::max(along_x, along_z);
  const GLfloat across[4] = {z_long ? 1.f : 0.f, 0, z_long ? 0.f : 1.f, 0.5f};
  const GLfloat along[4] = {z_long ? 0.f : length / 6, 0, z_long ? length / 6 : 0.f, 0};
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGenfv(GL_S, GL_OBJECT_PLANE, across);
  glTexGenfv(GL_T, GL_OBJECT_PLANE, along);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  return true;
}

void ScenePainter::unbind() {
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_TEXTURE_2D);
}

void ScenePainter::shadows(const view::DrawList& list) {
  if (list.shadows.empty()) return;
  // Soft dark discs on the surface under the car, drawn just above it.
  glDisable(GL_LIGHTING);
  glDepthMask(GL_FALSE);
  for (const view::Shadow& s : list.shadows) {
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
