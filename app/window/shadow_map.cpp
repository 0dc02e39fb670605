#include "app/window/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <SDL2/SDL_video.h>

namespace app::window {
namespace {

using engine::Vec3;

// Texels on a side, and the smallest that is still worth drawing.
constexpr int kMapSize = 256;
constexpr int kSmallestMap = 128;
// The sun's eye stands this far from the car; what lies within kDepth of it is mapped.
constexpr float kSunDistance = 60;
constexpr float kDepth = 130;
// How dark a surface in shadow gets, over its sunlit colour.
constexpr float kShade = 0.5f;
// Receivers lie below the casters: shadows fall this far down from the car.
constexpr float kFallBelow = 20;
constexpr float kRiseAbove = 1;

// Centre and reach of a mesh's shape in the world; a mesh of its own vertices has no
// known reach (infinite).
float reach_of(const view::MeshItem& m, Vec3& centre) {
  centre = {m.model.at(0, 3), m.model.at(1, 3), m.model.at(2, 3)};
  if (m.shape == engine::Primitive::Mesh) return std::numeric_limits<float>::max();
  float sum = 0;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) sum += m.model.at(r, c) * m.model.at(r, c);
  return 0.5f * std::sqrt(sum);
}

// The box round the car where its shadow can fall.
struct Box {
  Vec3 lo, hi;
};

Box shadow_box(Vec3 focus) {
  return {{focus.x - view::kShadowMapHalf, focus.y - kFallBelow, focus.z - view::kShadowMapHalf},
          {focus.x + view::kShadowMapHalf, focus.y + kRiseAbove, focus.z + view::kShadowMapHalf}};
}

bool touches(const Box& b, Vec3 c, float r) {
  const float dx = std::max({b.lo.x - c.x, 0.f, c.x - b.hi.x}), dy = std::max({b.lo.y - c.y, 0.f, c.y - b.hi.y}),
              dz = std::max({b.lo.z - c.z, 0.f, c.z - b.hi.z});
  return dx * dx + dy * dy + dz * dz <= r * r;
}

// The framebuffer calls of GL 3.0 (and of its extension before it), looked up at run time.
struct Framebuffers {
  PFNGLGENFRAMEBUFFERSPROC gen = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC remove = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bind = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC attach = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC status = nullptr;
  bool ok() const { return gen && remove && bind && attach && status; }
};

const Framebuffers& framebuffers() {
  static const Framebuffers f = [] {
    Framebuffers out;
    auto look = [](const char* name, const char* ext) {
      void* p = SDL_GL_GetProcAddress(name);
      return p ? p : SDL_GL_GetProcAddress(ext);
    };
    out.gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(look("glGenFramebuffers", "glGenFramebuffersEXT"));
    out.remove = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(look("glDeleteFramebuffers", "glDeleteFramebuffersEXT"));
    out.bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(look("glBindFramebuffer", "glBindFramebufferEXT"));
    out.attach =
        reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(look("glFramebufferTexture2D", "glFramebufferTexture2DEXT"));
    out.status =
        reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(look("glCheckFramebufferStatus", "glCheckFramebufferStatusEXT"));
    return out;
  }();
  return f;
}

}  // namespace

ShadowMap::~ShadowMap() {
  if (framebuffer_) framebuffers().remove(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
}

bool ShadowMap::framebuffer_ready() {
  if (framebuffer_tried_) return framebuffer_ != 0;
  framebuffer_tried_ = true;
  const Framebuffers& f = framebuffers();
  if (!f.ok()) return false;
  f.gen(1, &framebuffer_);
  f.bind(GL_FRAMEBUFFER, framebuffer_);
  f.attach(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool complete = f.status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  f.bind(GL_FRAMEBUFFER, 0);
  if (!complete) {
    f.remove(1, &framebuffer_);
    framebuffer_ = 0;
  }
  return framebuffer_ != 0;
}

bool ShadowMap::render(const view::DrawList& list, int width, int height,
                       const std::function<void(const view::MeshItem&)>& draw) {
  ready_ = false;
  if (!enabled_ || !list.shadow_focus || !list.camera.from_scene) return false;
  int size = kMapSize;
  while (size > width || size > height) size /= 2;
  if (size < kSmallestMap) return false;
  if (!texture_ || size != size_) {
    if (!texture_) glGenTextures(1, &texture_);
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Beyond the map the sun is never hidden.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const GLfloat far_away[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far_away);
    // The lookup answers 1 (in its alpha) where the surface lies at or behind what the
    // sun sees (the casters are never receivers, so nothing shadows itself).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_GEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE, GL_ALPHA);
  }

  const Vec3 focus = *list.shadow_focus, sun = view::kTowardsSun.normalized();
  focus_ = focus;
  const view::Mat4 sun_view = view::view_matrix(focus + sun * kSunDistance, engine::Quat::look_rotation(-sun));
  const view::Mat4 sun_projection = view::orthographic(view::kShadowMapHalf, 1, 1, kDepth);
  const view::Mat4 to_texture = view::Mat4::translation({0.5f, 0.5f, 0.5f}) * view::Mat4::scaling({0.5f, 0.5f, 0.5f});
  light_ = to_texture * sun_projection * sun_view;

  const bool own_buffer = framebuffer_ready();
  if (own_buffer) framebuffers().bind(GL_FRAMEBUFFER, framebuffer_);
  // Else the map is drawn in the back buffer's corner, only its depth.
  glViewport(0, 0, size, size);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, size, size);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(sun_projection.m.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(sun_view.m.data());
  bool any = false;
  for (const view::MeshItem& m : list.meshes)
    if (m.casts_shadow && m.color.a >= 1) {
      draw(m);
      any = true;
    }
  if (own_buffer) {
    framebuffers().bind(GL_FRAMEBUFFER, 0);
    // Sent off now, so it is drawn while the frame is shown rather than when the next
    // frame first looks it up.
    glFlush();
  } else if (any) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size, size);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  ready_ = any;
  return ready_;
}

void ShadowMap::receive(const view::DrawList& list, const view::Mat4& camera_view_projection, int vp_x, int vp_y,
                        int vp_w, int vp_h, const std::function<void(const view::MeshItem&)>& draw) {
  if (!ready_ || !list.shadow_focus) return;
  const Box box = shadow_box(*list.shadow_focus);
  // Only the pixels where the box is on screen are drawn again: its edges, cut where
  // they pass behind the camera, bound the part of the picture it covers.
  const view::Mat4& vpm = camera_view_projection;
  const auto clip_w = [&](Vec3 p) { return vpm.at(3, 0) * p.x + vpm.at(3, 1) * p.y + vpm.at(3, 2) * p.z + vpm.at(3, 3); };
  float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
  const auto take = [&](Vec3 p) {
    const Vec3 ndc = vpm.transform_point(p);
    x0 = std::min(x0, ndc.x), x1 = std::max(x1, ndc.x), y0 = std::min(y0, ndc.y), y1 = std::max(y1, ndc.y);
  };
  const auto corner = [&](int i) {
    return Vec3{i & 1 ? box.hi.x : box.lo.x, i & 2 ? box.hi.y : box.lo.y, i & 4 ? box.hi.z : box.lo.z};
  };
  constexpr float kInFront = 1e-3f;
  for (int i = 0; i < 8; ++i) {
    if (clip_w(corner(i)) > kInFront) take(corner(i));
    for (int axis : {1, 2, 4}) {  // the edges from this corner to a higher one
      if (i & axis) continue;
      const Vec3 a = corner(i), b = corner(i | axis);
      const float wa = clip_w(a), wb = clip_w(b);
      if ((wa > kInFront) != (wb > kInFront)) take(a + (b - a) * ((kInFront - wa) / (wb - wa)));
    }
  }
  x0 = std::max(x0, -1.f), y0 = std::max(y0, -1.f), x1 = std::min(x1, 1.f), y1 = std::min(y1, 1.f);
  if (x1 <= x0 || y1 <= y0) return;
  const auto px = [&](float n, int origin, int span) {
    return origin + static_cast<int>(std::floor((n + 1) / 2 * static_cast<float>(span)));
  };
  const int sx = px(x0, vp_x, vp_w), sy = px(y0, vp_y, vp_h);
  glScissor(sx, sy, std::max(1, px(x1, vp_x, vp_w) - sx + 1), std::max(1, px(y1, vp_y, vp_h) - sy + 1));

  // Texture coordinates from the world position, through eye space: the planes are
  // given while the camera's view is the model-view matrix.
  // The map was drawn a frame ago: the car's shadow moves on with the car.
  const view::Mat4 light = light_ * view::Mat4::translation(focus_ - *list.shadow_focus);
  const GLenum coords[4] = {GL_S, GL_T, GL_R, GL_Q};
  const GLenum gens[4] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};
  for (int i = 0; i < 4; ++i) {
    const GLfloat plane[4] = {light.at(i, 0), light.at(i, 1), light.at(i, 2), light.at(i, 3)};
    glTexGeni(coords[i], GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    glTexGenfv(coords[i], GL_EYE_PLANE, plane);
    glEnable(gens[i]);
  }
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  // And of the receivers only what lies over the box's ground plan (planes given in
  // the world, through the camera's view like the texture's).
  const GLdouble sides[4][4] = {{1, 0, 0, -box.lo.x}, {-1, 0, 0, box.hi.x}, {0, 0, 1, -box.lo.z}, {0, 0, -1, box.hi.z}};
  for (int i = 0; i < 4; ++i) {
    glClipPlane(GL_CLIP_PLANE0 + static_cast<GLenum>(i), sides[i]);
    glEnable(GL_CLIP_PLANE0 + static_cast<GLenum>(i));
  }
  glColor4f(0, 0, 0, kShade);
  for (const view::MeshItem& m : list.meshes) {
    if (m.casts_shadow || m.color.a < 1) continue;
    Vec3 centre;
    const float reach = reach_of(m, centre);
    if (touches(box, centre, reach)) draw(m);
  }
  for (int i = 0; i < 4; ++i) glDisable(GL_CLIP_PLANE0 + static_cast<GLenum>(i));
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_TEXTURE_2D);
  for (GLenum g : gens) glDisable(g);
  glEnable(GL_LIGHTING);
  glScissor(vp_x, vp_y, vp_w, vp_h);
}

}  // namespace app::window
