#pragma once
// Unit quaternions for rotations. Euler angles are in degrees and applied in the
// order Z, then X, then Y (roll, pitch, yaw), the order level designers think in.
#include "engine/math/vec3.h"

namespace engine {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat identity() { return {}; }
  static Quat axis_angle(Vec3 axis, float degrees);
  static Quat euler(float x_deg, float y_deg, float z_deg);
  static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
  // Rotation that looks along `forward` with `up` as close to up as possible.
  static Quat look_rotation(Vec3 forward, Vec3 up = Vec3::up());

  Quat operator*(const Quat& o) const;
  Vec3 operator*(Vec3 v) const;
  constexpr Quat conjugate() const { return {-x, -y, -z, w}; }
  Quat inverse() const;
  Quat normalized() const;
  // Euler angles in degrees, each in [0, 360).
  Vec3 euler_angles() const;
  constexpr bool operator==(const Quat&) const = default;
};

// The spherical blend from a (t = 0) to b (t = 1) the short way round; t is clamped.
Quat slerp(const Quat& a, const Quat& b, float t);
float angle_between(const Quat& a, const Quat& b);  // degrees
bool near(const Quat& a, const Quat& b, float degrees_eps = 0.01f);

}  // namespace engine
