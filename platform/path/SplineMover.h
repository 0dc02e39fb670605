#pragma once
// Moves its object along a path of points at a steady speed, turned along the way;
// stops at the last point until it is reset and played again.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vec3.h"

namespace platform {

class SplineMover : public engine::Behaviour {
 public:
  std::vector<engine::Vec3> points;  // world positions, in driving order
  float speed = 5;                   // units a second of game time

  // Back to the first point, facing the second; stopped.
  void ResetToStart();
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool playing() const { return playing_; }
  bool at_end() const { return points.size() < 2 || next_ >= points.size(); }

  void update() override;

 private:
  void face(engine::Vec3 towards);
  std::size_t next_ = 1;  // the point being driven to
  bool playing_ = false;
};

}  // namespace platform
