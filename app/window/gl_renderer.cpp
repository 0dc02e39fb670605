#include "app/window/gl_renderer.h"

#include <algorithm>

#include "app/window/gl.h"

namespace app::window {
namespace {

void set_color(const engine::Color& c, float alpha_scale = 1) {
  glColor4f(c.r, c.g, c.b, c.a * alpha_scale);
}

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

}  // namespace

void GlRenderer::draw(const view::DrawList& list, const view::PointerInput& pointer, int width, int height) {
  // The bars around the canvas.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const view::Viewport vp = view::letterbox(width, height);
  if (vp.width <= 0 || vp.height <= 0) return;
  // GL counts rows from the bottom.
  glViewport(vp.x, height - vp.y - vp.height, vp.width, vp.height);
  glScissor(vp.x, height - vp.y - vp.height, vp.width, vp.height);
  glEnable(GL_SCISSOR_TEST);
  draw_scene(list, vp);
  draw_ui(list, pointer, vp);
  glDisable(GL_SCISSOR_TEST);
  text_.end_frame();
}

void GlRenderer::draw_scene(const view::DrawList& list, const view::Viewport& vp) {
  // Sky over the horizon; a scene without a camera shows the plain dark of an empty view.
  if (list.camera.from_scene)
    glClearColor(0.47f, 0.62f, 0.80f, 1);
  else
    glClearColor(0.10f, 0.10f, 0.12f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(list.camera.projection(aspect).m.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(list.camera.view().m.data());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The Z mirror of the view matrix turns every triangle round; both sides are drawn.
  glDisable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_NORMALIZE);  // objects are scaled
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glShadeModel(GL_FLAT);
  // One sun, high and a little behind the usual camera; given in world space, so it is
  // set after the view matrix.
  const GLfloat towards_sun[4] = {0.35f, 1.0f, -0.55f, 0};
  const GLfloat ambient[4] = {0.38f, 0.38f, 0.42f, 1};
  const GLfloat diffuse[4] = {0.72f, 0.70f, 0.66f, 1};
  const GLfloat none[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, towards_sun);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, none);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  for (const view::MeshItem& m : list.meshes) draw_mesh(m);

  glDisable(GL_LIGHTING);
  glDisable(GL_COLOR_MATERIAL);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderer::draw_mesh(const view::MeshItem& m) {
  const std::vector<view::FlatTriangle>* tris = &view::primitive_mesh(m.shape);
  if (m.shape == engine::Primitive::Mesh) {
    if (!m.vertices || !m.triangles) return;
    view::mesh_triangles(*m.vertices, *m.triangles, scratch_);
    tris = &scratch_;
  }
  if (tris->empty()) return;
  glPushMatrix();
  glMultMatrixf(m.model.m.data());
  set_color(m.color);
  glBegin(GL_TRIANGLES);
  for (const view::FlatTriangle& t : *tris) {
    glNormal3f(t.normal.x, t.normal.y, t.normal.z);
    glVertex3f(t.a.x, t.a.y, t.a.z);
    glVertex3f(t.b.x, t.b.y, t.b.z);
    glVertex3f(t.c.x, t.c.y, t.c.z);
  }
  glEnd();
  glPopMatrix();
}

void GlRenderer::draw_ui(const view::DrawList& list, const view::PointerInput& pointer, const view::Viewport& vp) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, view::kCanvasWidth, view::kCanvasHeight, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const float pixels_per_unit = static_cast<float>(vp.width) / view::kCanvasWidth;
  for (const view::UiItem& u : list.ui) draw_widget(u, pointer, pixels_per_unit);
  for (const view::AdvertItem& a : list.adverts) draw_advert(a, pixels_per_unit);
}

void GlRenderer::draw_advert(const view::AdvertItem& a, float pixels_per_unit) {
  const engine::LayoutRect& r = a.rect;
  if (a.full_screen) {
    glColor4f(0.05f, 0.05f, 0.07f, 0.96f);
    fill_rect(r.x, r.y, r.width, r.height);
    text_.draw("Advert", 96, {r.x, r.y + r.height * 0.3f, r.width, 140}, pixels_per_unit);
    text_.draw(a.label, 36, {r.x, r.y + r.height * 0.3f + 150, r.width, 60}, pixels_per_unit);
    return;
  }
  glColor4f(0.93f, 0.93f, 0.88f, 1);
  fill_rect(r.x, r.y, r.width, r.height);
  glColor4f(0.3f, 0.3f, 0.3f, 1);
  frame_rect(r.x, r.y, r.width, r.height, std::max(2.f, 2.f / pixels_per_unit));
  text_.draw("Ad  " + a.label, std::min(40.f, r.height * 0.45f), r, pixels_per_unit, {0.15f, 0.15f, 0.15f, 1});
}

void GlRenderer::draw_widget(const view::UiItem& u, const view::PointerInput& pointer, float pixels_per_unit) {
  const engine::LayoutRect& r = u.rect;
  switch (u.kind) {
    case view::WidgetKind::Image:
      // Filled pictures (bars, timers) fill from the left.
      set_color(u.color);
      fill_rect(r.x, r.y, r.width * u.fill, r.height);
      break;
    case view::WidgetKind::Text:
      text_.draw(u.text, u.font_size, r, pixels_per_unit, u.color);
      break;
    case view::WidgetKind::Button: {
      // Drawn over the button's own picture: a light veil and an edge, darker while
      // held, grey when the button cannot be pressed.
      const bool held = u.held || pointer.pressed_button() == u.source;
      const float line = std::max(2.f, 2.f / pixels_per_unit);
      if (!u.pressable) {
        glColor4f(0.45f, 0.45f, 0.45f, 0.55f);
        fill_rect(r.x, r.y, r.width, r.height);
        glColor4f(0.6f, 0.6f, 0.6f, 0.8f);
      } else if (held) {
        glColor4f(0, 0, 0, 0.35f);
        fill_rect(r.x, r.y, r.width, r.height);
        glColor4f(1, 0.85f, 0.3f, 1);
      } else {
        glColor4f(1, 1, 1, 0.12f);
        fill_rect(r.x, r.y, r.width, r.height);
        glColor4f(1, 1, 1, 0.85f);
      }
      frame_rect(r.x, r.y, r.width, r.height, line);
      break;
    }
    case view::WidgetKind::Slider: {
      glColor4f(0.08f, 0.08f, 0.10f, 0.85f);
      fill_rect(r.x, r.y, r.width, r.height);
      glColor4f(0.25f, 0.75f, 0.35f, 1);
      const float inset = std::min(4.f, r.height / 4);
      fill_rect(r.x + inset, r.y + inset, (r.width - 2 * inset) * u.fill, r.height - 2 * inset);
      if (u.pressable) {
        const float knob = std::max(12.f, r.height * 0.6f);
        const bool held = pointer.dragged_slider() == u.source;
        glColor4f(1, held ? 0.85f : 1, held ? 0.3f : 1, 1);
        fill_rect(r.x + r.width * u.fill - knob / 2, r.y - r.height * 0.2f, knob, r.height * 1.4f);
      }
      break;
    }
  }
}

}  // namespace app::window
