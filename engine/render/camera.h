#pragma once
// A camera the window draws the scene through. Of the active, enabled cameras the one
// with the highest depth is drawn (the game switches cameras by activating objects).
#include "engine/core/behaviour.h"

namespace engine {

class Camera : public Behaviour {
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 1000;
  float depth = 0;
  bool orthographic = false;
  float orthographic_size = 5;

  // The camera the window should draw through, or nullptr.
  static Camera* main(const World& w);
};

}  // namespace engine
