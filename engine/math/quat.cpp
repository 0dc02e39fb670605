/*
 * Builds rotations from an axis, from Euler angles or from a viewing direction, combines and
 * blends them, and reads Euler angles back. euler() multiplies three axis_angle() results and
 * euler_angles() undoes that same order, so the two must change together. Where a length to divide
 * by is almost zero, the identity is returned instead.
 */
#include "engine/math/quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.f;
constexpr float kRad2Deg = 180.f / std::numbers::pi_v<float>;

// fmod keeps the sign, so -90 becomes 270. A tiny negative plus 360 rounds to 360 itself, so
// values that close to a full turn become 0, which keeps the result below 360.
float wrap_degrees(float a) {
  a = std::fmod(a, 360.f);
  if (a < 0) a += 360.f;
  if (a >= 360.f - 1e-4f) a = 0;
  return a;
}
}  // namespace

Quat Quat::axis_angle(Vec3 axis, float degrees) {
  Vec3 n = axis.normalized();
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(float x_deg, float y_deg, float z_deg) {
  // Z first, then X, then Y: q = qy * qx * qz.
  return axis_angle(Vec3::up(), y_deg) * axis_angle(Vec3::right(), x_deg) *
         axis_angle(Vec3::forward(), z_deg);
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.sqr_length() < 1e-12f) return identity();
  Vec3 r = cross(up, f).normalized();
  if (r.sqr_length() < 1e-12f) r = cross(Vec3::forward(), f).normalized();  // looking straight up/down
  Vec3 u = cross(f, r);
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // s is four times the component read from the diagonal, and the branches pick one well away from
  // zero to divide by. Facing (0, 0, -1) gives trace -1 and m11 = 1, so s = 4 and q = (0, 1, 0,
  // 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expects a unit quaternion. A 90 degree yaw, about (0, 0.707, 0, 0.707), applied to (0, 0, 1)
// gives t = (1.414, 0, 0), and the sum comes to (1, 0, 0).
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = cross(u, v) * 2.f;
  return v + t * w + cross(u, t);
}

Quat Quat::inverse() const {
  float n = x * x + y * y + z * z + w * w;
  if (n < 1e-12f) return identity();
  return {-x / n, -y / n, -z / n, w / n};
}

Quat Quat::normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < 1e-12f) return identity();
  return {x / n, y / n, z / n, w / n};
}

Vec3 Quat::euler_angles() const {
  // Inverse of q = qy * qx * qz (rotation matrix R = Ry Rx Rz).
  float sinx = 2.f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin would return NaN.
  sinx = std::clamp(sinx, -1.f, 1.f);
  float ex, ey, ez;
  if (std::fabs(sinx) > 0.9999f) {
    // Gimbal lock: put everything into yaw.
    ex = std::asin(sinx);
    ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sinx);
    ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
    ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
  }
  return {wrap_degrees(ex * kRad2Deg), wrap_degrees(ey * kRad2Deg), wrap_degrees(ez * kRad2Deg)};
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  Quat c = b;
  // q and -q are the same rotation, so negating b when the dot is negative takes the short way.
  if (d < 0) d = -d, c = {-b.x, -b.y, -b.z, -b.w};
  float wa = 1 - t, wb = t;
  // Nearly equal inputs keep the linear weights, because s would be close to zero.
  if (d < 0.9995f) {
    float theta = std::acos(d);
    float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quat{a.x * wa + c.x * wb, a.y * wa + c.y * wb, a.z * wa + c.z * wb, a.w * wa + c.w * wb}.normalized();
}

float angle_between(const Quat& a, const Quat& b) {
  // The dot is the cosine of half the angle: identity against a 90 degree turn gives 0.707, so 45,
  // doubled to 90. The sign is dropped because q and -q turn alike.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  d = std::min(d, 1.f);
  return 2.f * std::acos(d) * kRad2Deg;
}

bool near(const Quat& a, const Quat& b, float degrees_eps) { return angle_between(a, b) <= degrees_eps; }

}  // namespace engine
