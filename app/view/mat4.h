#pragma once
// 4 x 4 matrices for the renderer, column-major as OpenGL loads them.
//
// The engine's world is left-handed (X right, Y up, Z forward); OpenGL's eye space looks
// down -Z. view_matrix() mirrors Z so the picture comes out the right way round, which
// also flips triangle winding: the renderer draws with face culling off.
#include <array>

#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace app::view {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
  float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
  Mat4 operator*(const Mat4& o) const;
  // The point with w = 1; the result is divided by w (so projections give NDC).
  engine::Vec3 transform_point(engine::Vec3 p) const;

  static Mat4 translation(engine::Vec3 t);
  static Mat4 rotation(engine::Quat q);
  static Mat4 scaling(engine::Vec3 s);
};

// Object to world: translate, rotate, scale, as engine::Transform::transform_point does.
Mat4 model_matrix(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale);
// World to GL eye space for a camera at `position` with `rotation`.
Mat4 view_matrix(engine::Vec3 position, engine::Quat rotation);
// Vertical field of view in degrees; aspect is width / height.
Mat4 perspective(float fov_deg, float aspect, float near_clip, float far_clip);
// `half_height` world units from the centre to the top edge.
Mat4 orthographic(float half_height, float aspect, float near_clip, float far_clip);

}  // namespace app::view
