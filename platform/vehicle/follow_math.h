#pragma once
// Small helpers the two follow cameras share.
#include <cmath>

#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace platform::follow {

// Share of the gap a follower closes in dt at `rate` per second, the same whatever
// the frame rate; a rate <= 0 snaps.
inline float blend(float rate, float dt) { return rate > 0 ? 1 - std::exp(-rate * dt) : 1.f; }

// Heading in degrees of a direction, about the world up axis (0 = +z, 90 = +x).
// `fallback` when the direction is (nearly) vertical.
inline float heading_of(engine::Vec3 dir, float fallback) {
  if (dir.x * dir.x + dir.z * dir.z < 1e-8f) return fallback;
  return std::atan2(dir.x, dir.z) * 57.29578f;
}

// From `from` towards `to` by share t, the short way round.
inline float lerp_angle(float from, float to, float t) {
  float d = std::remainder(to - from, 360.f);
  return from + d * t;
}

inline engine::Vec3 ahead_of(float heading_deg) {
  return engine::Quat::axis_angle(engine::Vec3::up(), heading_deg) * engine::Vec3::forward();
}

}  // namespace platform::follow
