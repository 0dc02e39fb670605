#pragma once
// The world around the game's meshes: the sky behind them, the sun and the fog, the
// ground far below the tracks, the road's markings and the ramps' stripes, the gates
// of the checkpoints and the finish, and the car's shadow, all drawn from plain shapes and colours.
#include "app/view/draw_list.h"
#include "app/view/environment.h"
#include "app/window/gl.h"

namespace app::window {

class ScenePainter {
 public:
  // In the canvas projection, before the 3D scene: the sky from its top to the horizon.
  void sky(const view::Environment& e);
  // After the view matrix is set: the sun, the fog.
  void light(const view::Environment& e);
  void ground(const view::Environment& e, const view::DrawList& list);
  // The paint on a road or ramp mesh (nothing for other materials), drawn in the
  // mesh's own placement right after it.
  void markings(const view::MeshItem& m);
  // `skip_mapped`: leave out the discs of bodies the shadow map already shows.
  void shadows(const view::DrawList& list, bool skip_mapped = false);
  // The checkpoints' and the finish's gates, lit like the meshes.
  void gates(const view::DrawList& list);

 private:
  void hub(const view::MeshItem& m);
};

}  // namespace app::window
