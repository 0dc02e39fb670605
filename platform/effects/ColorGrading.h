#pragma once
// The colour-grading screen effect on a camera: while enabled the window draws the
// scene through it washed out and tinted (the puzzle's failure look). Builders add it switched
// off.
#include "engine/core/behaviour.h"
#include "engine/render/mesh_renderer.h"

namespace platform {

class ColorGrading : public engine::Behaviour {
 public:
  engine::Color tint{0.55f, 0.35f, 0.35f, 1};
  float saturation = 0.2f;  // 0 grey, 1 as it is

};

}  // namespace platform
