/*
 * Makes the matrices that take a point from an object's own space through the camera's to the
 * screen. Points are columns on the right, so the rightmost factor of a product acts first and the
 * full chain reads projection * view * model. The builders start from the identity that a new Mat4
 * holds and write just the cells that differ.
 */
#include "app/view/mat4.h"

#include <cmath>
#include <numbers>

namespace app::view {

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
      r.at(row, col) = s;
    }
  return r;
}

engine::Vec3 Mat4::transform_point(engine::Vec3 p) const {
  float v[4] = {p.x, p.y, p.z, 1};
  float out[4] = {0, 0, 0, 0};
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 4; ++k) out[row] += at(row, k) * v[k];
  // A point on the camera plane has w = 0; keep it finite rather than divide by zero.
  float w = std::fabs(out[3]) > 1e-12f ? out[3] : 1e-12f;
  return {out[0] / w, out[1] / w, out[2] / w};
}

Mat4 Mat4::translation(engine::Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::rotation(engine::Quat q) {
  // The formula below holds for unit quaternions; another length would bring scaling into the
  // rotation.
  q = q.normalized();
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Mat4 r;
  r.at(0, 0) = 1 - 2 * (y * y + z * z);
  r.at(0, 1) = 2 * (x * y - z * w);
  r.at(0, 2) = 2 * (x * z + y * w);
  r.at(1, 0) = 2 * (x * y + z * w);
  r.at(1, 1) = 1 - 2 * (x * x + z * z);
  r.at(1, 2) = 2 * (y * z - x * w);
  r.at(2, 0) = 2 * (x * z - y * w);
  r.at(2, 1) = 2 * (y * z + x * w);
  r.at(2, 2) = 1 - 2 * (x * x + y * y);
  return r;
}

Mat4 Mat4::scaling(engine::Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 model_matrix(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale) {
  return Mat4::translation(position) * Mat4::rotation(rotation) * Mat4::scaling(scale);
}

Mat4 view_matrix(engine::Vec3 position, engine::Quat rotation) {
  // Undoes the camera's placing in reverse: shift it to the origin, turn it back, then mirror Z. A
  // point 5 ahead of an unturned camera ends at z = -5.
  return Mat4::scaling({1, 1, -1}) * Mat4::rotation(rotation.inverse()) * Mat4::translation(-position);
}

Mat4 perspective(float fov_deg, float aspect, float near_clip, float far_clip) {
  // Scene data may carry nonsense; a degenerate frustum would fill the matrix with inf.
  if (!(fov_deg > 1e-3f && fov_deg < 179.f)) fov_deg = 60;
  // Negated tests catch NaN too, as a comparison with it is false: a NaN aspect becomes 16:9.
  if (!(aspect > 1e-6f)) aspect = 16.f / 9.f;
  if (!(near_clip > 1e-6f)) near_clip = 0.01f;
  if (!(far_clip > near_clip)) far_clip = near_clip + 1000;
  // Dividing by 360 halves the angle as it turns it into radians: 90 degrees gives f = 1.
  const float f = 1.f / std::tan(fov_deg * std::numbers::pi_v<float> / 360.f);
  Mat4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  // Depth goes to -1 at the near plane and 1 at the far one. With near 1 and far 3 the cells are
  // -2 and -3: z = -3 gives 3, and divided by w = 3 that is 1.
  r.at(2, 2) = (far_clip + near_clip) / (near_clip - far_clip);
  r.at(2, 3) = 2 * far_clip * near_clip / (near_clip - far_clip);
  // Makes w the distance ahead of the camera, so the later division shrinks what is far.
  r.at(3, 2) = -1;
  r.at(3, 3) = 0;
  return r;
}

Mat4 orthographic(float half_height, float aspect, float near_clip, float far_clip) {
  if (!(half_height > 1e-6f)) half_height = 5;
  if (!(aspect > 1e-6f)) aspect = 16.f / 9.f;
  if (!(far_clip > near_clip)) far_clip = near_clip + 1000;
  const float half_width = half_height * aspect;
  Mat4 r;
  r.at(0, 0) = 1 / half_width;
  r.at(1, 1) = 1 / half_height;
  // No division by distance here, as w stays 1: near 0 and far 10 send z = -10 to 1.
  r.at(2, 2) = -2 / (far_clip - near_clip);
  r.at(2, 3) = -(far_clip + near_clip) / (far_clip - near_clip);
  return r;
}

}  // namespace app::view
