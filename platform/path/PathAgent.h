#pragma once
// The path-following agent of the parking-jam cars: drives its object along the lane
// (a closed loop of points, driven in the loop's order) to the lane's exit point and
// then along the exit's points to the destination. The game switches it on and off
// (the behaviour's enabled flag) and reads the distance left to the destination.
//
// Builders add it switched off (set_enabled(false)). The path is worked out the first time the agent is switched on: from the nearest
// point of the lane to where the object stands (or the one straight ahead, join_ahead). Until then the agent has no path and
// reports a remaining distance of 0.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vec3.h"

namespace platform {

class PathAgent : public engine::Behaviour {
 public:
  std::vector<engine::Vec3> lane;        // closed loop, in driving order
  int exit_index = 0;                    // the lane point where the agent turns off
  std::vector<engine::Vec3> exit_route;  // from there to the destination
  float speed = 5;                       // units per second
  // Join the lane straight ahead along the object's own axis (on the nearest segment
  // square to it), as a car that drives out of a row does, not simply at the nearest
  // point: near a corner the nearest point can lie round the corner, across the cars
  // beside it.
  bool join_ahead = false;

  bool has_path() const { return planned_; }
  // Along the path from where the object is to the destination.
  float remaining_distance() const;
  bool arrived() const { return planned_ && next_ >= path_.size(); }
  const std::vector<engine::Vec3>& path() const { return path_; }

  void on_enable() override;
  void fixed_update() override;

 private:
  void plan();

  std::vector<engine::Vec3> path_;
  std::size_t next_ = 0;  // the path point driven toward
  bool planned_ = false;
};

}  // namespace platform
