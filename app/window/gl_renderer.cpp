#include "app/window/gl_renderer.h"

#include <algorithm>

#include "app/view/caption_fit.h"
#include "app/view/text_entry.h"
#include "app/window/gauge_painter.h"
#include "app/window/gl.h"

namespace app::window {
namespace {

void set_color(const engine::Color& c, float alpha_scale = 1) {
  glColor4f(c.r, c.g, c.b, c.a * alpha_scale);
}

}  // namespace

void GlRenderer::draw(const view::DrawList& list, const view::PointerInput& pointer, int width, int height,
                      const std::string& corner_note) {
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
  draw_scene(list, vp, height - vp.y - vp.height);
  draw_ui(list, pointer, vp);
  if (!corner_note.empty()) {
    const float ppu = static_cast<float>(vp.width) / view::kCanvasWidth;
    pictures_.rounded_box({8, 8, 150, 44}, {0, 0, 0, 0.6f}, 10, false);
    text_.draw(corner_note, 30, {8, 8, 150, 44}, ppu, {0.6f, 1, 0.6f, 1});
  }
  glDisable(GL_SCISSOR_TEST);
  text_.end_frame();
  // The sun's view of the car for the next frame, sent off before the buffers are
  // swapped, so it is drawn while this frame is shown.
  shadow_map_.render(list, width, height, [this](const view::MeshItem& m) { draw_mesh(m, false); });
}

void GlRenderer::draw_scene(const view::DrawList& list, const view::Viewport& vp, int gl_y) {
  // A scene without a camera shows the plain dark of an empty view; one with a camera
  // looks out into its sky, cleared to the horizon's colour.
  const view::Environment& env = list.environment;
  if (list.camera.from_scene)
    glClearColor(env.horizon.r, env.horizon.g, env.horizon.b, 1);
  else
    glClearColor(0.10f, 0.10f, 0.12f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!list.camera.from_scene) return;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, view::kCanvasWidth, view::kCanvasHeight, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glShadeModel(GL_SMOOTH);
  scene_.sky(env);

  const float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
  const view::Mat4 projection = list.camera.projection(aspect), camera_view = list.camera.view();
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(projection.m.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(camera_view.m.data());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The Z mirror of the view matrix turns every triangle round; both sides are drawn.
  glDisable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_NORMALIZE);  // objects are scaled
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  // Light worked out at every corner and blended across the face: round shapes look
  // round, and flat faces (whose corners share the face's normal) stay flat.
  glShadeModel(GL_SMOOTH);
  scene_.light(env);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  // Opaque meshes without blending, and the ground after them, so the depth test turns
  // away its pixels under the road: software drawing pays for every pixel it blends.
  bool blending = true;
  for (const view::MeshItem& m : list.meshes) {
    const bool see_through = m.color.a < 1;
    if (see_through != blending) {
      if (see_through) glEnable(GL_BLEND); else glDisable(GL_BLEND);
      blending = see_through;
    }
    draw_mesh(m);
  }
  glDisable(GL_BLEND);
  scene_.gates(list);
  shadow_map_.receive(list, projection * camera_view, vp.x, gl_y, vp.width, vp.height,
                      [this](const view::MeshItem& m) { draw_mesh(m, false); });
  glDisable(GL_BLEND);
  scene_.ground(env, list);
  glEnable(GL_BLEND);
  // Disc shadows where the sun's map does not reach (or there is none).
  scene_.shadows(list, shadow_map_.ready());

  glDisable(GL_FOG);
  glDisable(GL_LIGHTING);
  glDisable(GL_COLOR_MATERIAL);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderer::draw_mesh(const view::MeshItem& m, bool paint) {
  const std::vector<view::ShadedTriangle>* tris = &view::primitive_mesh(m.shape);
  if (m.shape == engine::Primitive::Mesh) {
    if (!m.vertices || !m.triangles) return;
    view::mesh_triangles(*m.vertices, *m.triangles, scratch_);
    tris = &scratch_;
  }
  if (tris->empty()) return;
  glPushMatrix();
  glMultMatrixf(m.model.m.data());
  if (paint) set_color(m.color);
  glBegin(GL_TRIANGLES);
  for (const view::ShadedTriangle& t : *tris) {
    glNormal3f(t.na.x, t.na.y, t.na.z);
    glVertex3f(t.a.x, t.a.y, t.a.z);
    glNormal3f(t.nb.x, t.nb.y, t.nb.z);
    glVertex3f(t.b.x, t.b.y, t.b.z);
    glNormal3f(t.nc.x, t.nc.y, t.nc.z);
    glVertex3f(t.c.x, t.c.y, t.c.z);
  }
  glEnd();
  if (paint) scene_.markings(m);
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
  // Gradients and fading streaks blend their corners' colours.
  glShadeModel(GL_SMOOTH);
  const float pixels_per_unit = static_cast<float>(vp.width) / view::kCanvasWidth;
  pictures_.next_frame();
  ++frames_;
  focused_field_ = list.focused_field;
  field_full_ = list.field_full;
  for (std::size_t i = 0; i < list.ui.size(); ++i) {
    draw_widget(list.ui[i], pointer, pixels_per_unit);
    if (list.gauges && list.gauges->after == i + 1) draw_gauges(*list.gauges, pictures_, text_, pixels_per_unit);
  }
  for (const view::AdvertItem& a : list.adverts) draw_advert(a, pixels_per_unit);
}

void GlRenderer::draw_field(const view::UiItem& u, bool focused, float pixels_per_unit) {
  const engine::LayoutRect& r = u.rect;
  // The stand-in name is grey: it is what an empty name becomes, not something typed.
  const engine::Color ink = u.placeholder ? engine::Color{0.62f, 0.66f, 0.72f, 1} : engine::Color{1, 1, 1, 1};
  const view::CaptionLayout l = view::fit_caption(u.text, u.font_size, r);
  text_.draw(u.text, u.font_size, r, pixels_per_unit, ink);
  if (!focused) return;
  // The focus: a gold edge, a caret after the text that blinks twice a second, and the
  // count of characters against the limit, red once the field is full.
  glColor4f(1, 0.8f, 0.25f, 1);
  frame_rect(r.x - 6, r.y - 6, r.width + 12, r.height + 12, 3);
  const float text_width = u.placeholder ? 0 : view::caption_width(l.lines.empty() ? "" : l.lines.back(), l.font_size);
  if ((frames_ / 30) % 2 == 0) {
    glColor4f(1, 1, 1, 0.95f);
    fill_rect(r.x + r.width / 2 + text_width / 2 + 4, r.y + r.height * 0.18f, 3, r.height * 0.64f);
  }
  const int count = u.placeholder ? 0 : view::character_count(u.text);
  const bool full = count >= view::kMaxCharacters;
  text_.draw(std::to_string(count) + "/" + std::to_string(view::kMaxCharacters), 24,
             {r.x + r.width - 90, r.y + r.height + 8, 90, 30}, pixels_per_unit,
             full || field_full_ ? engine::Color{1, 0.35f, 0.3f, 1} : engine::Color{0.8f, 0.85f, 0.9f, 1});
  if (full)
    text_.draw("Name is full", 24, {r.x, r.y + r.height + 8, r.width - 100, 30}, pixels_per_unit, {1, 0.35f, 0.3f, 1});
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
      pictures_.paint(u.picture, r, u.color, u.fill, pixels_per_unit);
      if (u.chosen) {
        // The chosen one: a gold edge and a tick in its corner.
        glColor4f(1, 0.8f, 0.2f, 1);
        frame_rect(r.x - 5, r.y - 5, r.width + 10, r.height + 10, 5);
        const float side = std::min(r.width, r.height) * 0.32f;
        pictures_.rounded_box({r.x + r.width - side * 0.8f, r.y - side * 0.2f, side, side}, {0.15f, 0.6f, 0.25f, 1},
                              side / 2, false);
        pictures_.icon(view::Icon::Check, {r.x + r.width - side * 0.8f, r.y - side * 0.2f, side, side});
      }
      break;
    case view::WidgetKind::Text:
      text_.draw(u.text, u.font_size, r, pixels_per_unit, u.color);
      break;
    case view::WidgetKind::Field:
      draw_field(u, focused_field_ == u.source, pixels_per_unit);
      break;
    case view::WidgetKind::Button: {
      // A button without a picture of its own gets the game's blue box; its caption is
      // its child text. Over it: darker and edged in gold while held, grey when it
      // cannot be pressed.
      const bool held = u.held || pointer.pressed_button() == u.source;
      const float radius = std::min(r.width, r.height) * 0.18f;
      if (!u.has_picture) pictures_.rounded_box(r, {0.16f, 0.42f, 0.78f, 0.95f}, radius, true);
      if (!u.pressable) {
        pictures_.rounded_box(r, {0.35f, 0.35f, 0.38f, 0.6f}, radius, false);
      } else if (held) {
        pictures_.rounded_box(r, {0, 0, 0, 0.35f}, radius, false);
        glColor4f(1, 0.85f, 0.3f, 1);
        frame_rect(r.x, r.y, r.width, r.height, std::max(3.f, 2.f / pixels_per_unit));
      }
      break;
    }
    case view::WidgetKind::Slider: {
      const float radius = r.height / 2;
      pictures_.rounded_box(r, {0.08f, 0.08f, 0.10f, 0.85f}, radius, false);
      const float inset = std::min(4.f, r.height / 4);
      if (u.fill > 0)
        pictures_.rounded_box({r.x + inset, r.y + inset, std::max(r.height - 2 * inset, (r.width - 2 * inset) * u.fill),
                               r.height - 2 * inset},
                              {0.25f, 0.75f, 0.35f, 1}, radius, false);
      if (u.pressable) {
        const float knob = std::max(24.f, r.height * 1.4f);
        const bool held = pointer.dragged_slider() == u.source;
        const engine::LayoutRect k{r.x + r.width * u.fill - knob / 2, r.y + r.height / 2 - knob / 2, knob, knob};
        pictures_.rounded_box(k, held ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{0.95f, 0.95f, 0.97f, 1},
                              knob / 2, false);
      }
      break;
    }
  }
}

}  // namespace app::window
