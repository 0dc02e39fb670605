#pragma once
// Draws a frame's draw list: the scene through its camera, lit by the sun, then the
// UI on the 1920 x 1080 canvas, both letterboxed into the window.
#include <string>
#include <vector>

#include "app/view/draw_list.h"
#include "app/view/pointer.h"
#include "app/view/primitive_mesh.h"
#include "app/window/picture_painter.h"
#include "app/window/scene_painter.h"
#include "app/window/shadow_map.h"
#include "app/window/text_renderer.h"

namespace app::window {

class GlRenderer {
 public:
  explicit GlRenderer(TextRenderer& text) : text_(text), pictures_(text) {}

  // `width` x `height` are the drawable's pixels.
  // `corner_note` (the F3 frame rate) is shown small at the top left when not empty.
  void draw(const view::DrawList& list, const view::PointerInput& pointer, int width, int height,
            const std::string& corner_note = {});
  // The sun's shadow map (on by default); off, the disc shadows show.
  void use_shadow_map(bool on) { shadow_map_.enable(on); }
  bool shadow_map_drawn() const { return shadow_map_.ready(); }

 private:
  void draw_scene(const view::DrawList& list, const view::Viewport& vp, int gl_y);
  // `paint`: its colour and markings too; without, only its shape (the shadow passes).
  void draw_mesh(const view::MeshItem& m, bool paint = true);
  void draw_ui(const view::DrawList& list, const view::PointerInput& pointer, const view::Viewport& vp);
  void draw_widget(const view::UiItem& u, const view::PointerInput& pointer, float pixels_per_unit);
  void draw_advert(const view::AdvertItem& a, float pixels_per_unit);
  void draw_field(const view::UiItem& u, bool focused, float pixels_per_unit);

  TextRenderer& text_;
  PicturePainter pictures_;
  ScenePainter scene_;
  ShadowMap shadow_map_;
  unsigned frames_ = 0;
  const engine::Widget* focused_field_ = nullptr;
  bool field_full_ = false;
  std::vector<view::ShadedTriangle> scratch_;
};

}  // namespace app::window
