#pragma once
// The spline mover of moving props (a cart, a trolley): drives its object through its
// points at a steady speed, round and round when `loop` is set, and can be sent back
// to the start of its path.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vec3.h"

namespace platform {

class SplineMover : public engine::Behaviour {
 public:
  std::vector<engine::Vec3> points;  // world positions
  float speed = 2;                   // units per second
  bool loop = true;

  // Back to the first point, driving on from there.
  void reset_to_start();
  std::size_t next_point() const { return next_; }

  void start() override;
  void fixed_update() override;

 private:
  std::size_t next_ = 1;
};

}  // namespace platform
