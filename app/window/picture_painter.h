#pragma once
// Draws the game's pictures (app/view/pictures.h) with OpenGL on the UI canvas: panels
// with rounded edges and a gradient, the drawn icons, translucent screen effects, film
// bars and the captions of the controls.
#include "app/view/pictures.h"
#include "app/window/text_renderer.h"
#include "engine/ui/widget.h"

namespace app::window {

class PicturePainter {
 public:
  explicit PicturePainter(TextRenderer& text) : text_(text) {}

  // `tint` is the picture's colour after the game's own colour of the image; `fill` the
  // share shown from the left (bars and timers).
  void paint(const view::Picture& p, const engine::LayoutRect& r, engine::Color tint, float fill,
             float pixels_per_unit);
  // An icon fitted into the square in the middle of `r`.
  void icon(view::Icon icon, const engine::LayoutRect& r, float alpha = 1);
  void rounded_box(const engine::LayoutRect& r, engine::Color c, float radius, bool border);
  // Counts frames, so the speed lines flicker as they rush past.
  void next_frame() { ++frame_; }

 private:
  void speed_lines(const engine::LayoutRect& r, engine::Color c);
  void face(const view::Picture& p, const engine::LayoutRect& r, float alpha, float pixels_per_unit);

  TextRenderer& text_;
  unsigned frame_ = 0;
};

void fill_rect(float x, float y, float w, float h);
void frame_rect(float x, float y, float w, float h, float line);

}  // namespace app::window
