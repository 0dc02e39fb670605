#pragma once
// The sun's shadow of the car and the props round it: their depth seen from the sun is
// drawn into a depth texture (through a framebuffer object; where the driver has none,
// into a corner of the back buffer and copied out) after a frame is drawn; in the next frame, after the scene, the surfaces under them are darkened
// where that depth says the sun is hidden (moved on by as far as the car went since). Plain GL 1.4 (depth textures and their compare, texture
// coordinates made from eye-space planes), so Mesa's software GL runs it too.
#include <functional>

#include "app/view/draw_list.h"
#include "app/view/mat4.h"
#include "app/window/gl.h"

namespace app::window {

class ShadowMap {
 public:
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  // After the frame: the casters' depth from the sun, into the texture. `draw` draws one
  // mesh with its own placement. False (and nothing drawn) when the list has no focus or
  // the drawable is too small to hold the map; the disc shadows stand in then.
  bool render(const view::DrawList& list, int width, int height,
              const std::function<void(const view::MeshItem&)>& draw);
  // After the scene, with the camera's view matrix loaded: the receivers darkened where
  // they lie in a caster's shadow, within `scissor` (x, y, width, height in GL pixels).
  void receive(const view::DrawList& list, const view::Mat4& camera_view_projection, int vp_x, int vp_y, int vp_w,
               int vp_h, const std::function<void(const view::MeshItem&)>& draw);
  bool ready() const { return ready_; }
  // Off: nothing is drawn and ready() stays false (the disc shadows stand in).
  void enable(bool on) {
    enabled_ = on;
    if (!on) ready_ = false;
  }

 private:
  // Draws the depth straight into the texture through a framebuffer object where the
  // driver has them; else into the back buffer's corner, copied out.
  bool framebuffer_ready();
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  bool framebuffer_tried_ = false;
  int size_ = 0;
  bool ready_ = false;
  bool enabled_ = true;
  view::Mat4 light_;  // world to the map's texture space (0..1 on every axis)
  engine::Vec3 focus_{};  // where the car was when the map was drawn
};

}  // namespace app::window
