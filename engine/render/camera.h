#pragma once
// A camera the window draws the scene through. Of the active, enabled cameras the one
// with the highest depth is drawn (the game switches cameras by activating objects).
#include "engine/core/behaviour.h"
#include "engine/math/vec3.h"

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

  // The ray from the camera through a point of a screen `width` x `height` pixels
  // (origin top-left, y down), as the picture is drawn at that size.
  struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
  };
  Ray screen_point_to_ray(float x, float y, float width, float height) const;
  // Where a world point shows on such a screen; false when it is behind the camera.
  bool world_to_screen_point(Vec3 p, float width, float height, float& x, float& y) const;
};

}  // namespace engine
