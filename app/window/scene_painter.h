#pragma once
// The world around the game's meshes: the sky behind them, the sun and the fog, the
// ground far below the tracks, the road's markings and the ramps' stripes, and the
// car's shadow. Every texture is drawn here from a few lines of code.
#include "app/view/draw_list.h"
#include "app/view/environment.h"
#include "app/window/gl.h"

namespace app::window {

class ScenePainter {
 public:
  ScenePainter() = default;
  ~ScenePainter();
  ScenePainter(const ScenePainter&) = delete;
  ScenePainter& operator=(const ScenePainter&) = delete;

  // In the canvas projection, before the 3D scene: the sky from its top to the horizon.
  void sky(const view::Environment& e);
  // After the view matrix is set: the sun, the fog.
  void light(const view::Environment& e);
  void ground(const view::Environment& e, const view::DrawList& list);
  // Binds the markings of a road or ramp mesh (none for other materials); true when
  // one was bound, and unbind() must follow the mesh.
  bool bind_markings(const view::MeshItem& m);
  void unbind();
  void shadows(const view::DrawList& list);

 private:
  void make_textures();
  GLuint road_ = 0, ramp_ = 0, grass_ = 0;
};

}  // namespace app::window
