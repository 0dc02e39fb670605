#pragma once
// Small pieces the intro cameras share: turning angles the short way round and
// stepping toward a value, as the camera flights need them.
#include <cmath>

#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace game::intro {

// The signed difference from `from` to `to` in degrees, in (-180, 180].
inline float delta_angle(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

inline float move_towards(float from, float to, float max_step) {
  if (std::fabs(to - from) <= max_step) return to;
  return from + (to > from ? max_step : -max_step);
}

inline float move_towards_angle(float from, float to, float max_step) {
  const float d = delta_angle(from, to);
  if (-max_step < d && d < max_step) return to;
  return move_towards(from, from + d, max_step);
}

inline float lerp_angle(float from, float to, float t) {
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  return from + delta_angle(from, to) * t;
}

inline engine::Vec3 move_towards(engine::Vec3 from, engine::Vec3 to, float max_step) {
  const engine::Vec3 d = to - from;
  const float len = d.length();
  if (len <= max_step || len == 0) return to;
  return from + d * (max_step / len);
}

// The angle between two rotations in degrees; 0 when they are the same rotation.
inline float angle(const engine::Quat& a, const engine::Quat& b) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (dot > 1.f - 0.000001f) return 0;
  return 2.f * std::acos(std::fmin(std::fabs(dot), 1.f)) * 57.29578f;
}

}  // namespace game::intro
