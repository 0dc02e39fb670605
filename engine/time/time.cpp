#include "engine/time/time.h"

#include <algorithm>

namespace engine {

int Time::begin_frame(double real_dt) {
  real_dt = std::max(real_dt, 0.0);
  ++frame_;
  unscaled_delta_ = static_cast<float>(real_dt);
  unscaled_time_ += real_dt;
  double game_dt = std::min(real_dt, static_cast<double>(kMaxDeltaTime)) * scale_;
  delta_ = static_cast<float>(game_dt);
  time_ += game_dt;
  fixed_accumulator_ += game_dt;
  int steps = 0;
  // A small tolerance keeps 0.02 s frames from drifting into a missed step.
  while (fixed_accumulator_ + 1e-9 >= kFixedDeltaTime) {
    fixed_accumulator_ -= kFixedDeltaTime;
    ++steps;
  }
  return steps;
}

}  // namespace engine
