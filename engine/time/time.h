#pragma once
// Frame timing. Game time is real time multiplied by the time scale; physics steps
// every `fixed_delta_time` seconds of game time.
#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A single long frame (a hitch, a debugger stop) counts as at most this much game time.
  static constexpr float kMaxDeltaTime = 1.f / 3.f;

  float delta_time() const { return in_fixed_step_ ? kFixedDeltaTime : delta_; }
  float unscaled_delta_time() const { return unscaled_delta_; }
  float fixed_delta_time() const { return kFixedDeltaTime; }
  double time() const { return in_fixed_step_ ? fixed_time_ : time_; }
  double unscaled_time() const { return unscaled_time_; }
  double fixed_time() const { return fixed_time_; }
  std::uint64_t frame_count() const { return frame_; }

  float time_scale() const { return scale_; }
  // Any value >= 0; negative values are taken as 0.
  void set_time_scale(float s) { scale_ = s > 0 ? s : 0; }

  bool in_fixed_step() const { return in_fixed_step_; }

 private:
  friend class World;
  // Starts a frame of `real_dt` seconds; returns how many physics steps are due.
  int begin_frame(double real_dt);
  void begin_fixed_step() { in_fixed_step_ = true; }
  void end_fixed_step() {
    in_fixed_step_ = false;
    fixed_time_ += kFixedDeltaTime;
  }

  float scale_ = 1.f;
  float delta_ = 0;
  float unscaled_delta_ = 0;
  double time_ = 0;
  double unscaled_time_ = 0;
  double fixed_time_ = 0;
  double fixed_accumulator_ = 0;
  std::uint64_t frame_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace engine
