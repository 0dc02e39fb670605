/*
 * Solves a two-part limb in closed form: late_update places the joint from the two lengths and the
 * hip-to-target distance, then lay() centres each part between its ends.
 */
#include "engine/anim/limb.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quat.h"

namespace engine {
namespace {

void lay(GameObject* part, Vec3 from, Vec3 to, Vec3 up) {
  if (!part) return;
  const Vec3 along = to - from;
  if (along.length() < 1e-5f) return;
  part->transform().set_position_and_rotation((from + to) * 0.5f, Quat::look_rotation(along.normalized(), up));
}

}  // namespace

void Limb::late_update() {
  const GameObject* end = target.get();
  if (!end) return;
  const Vec3 hip = transform().position();
  const Vec3 to = end->transform().position() - hip;
  const float reach = upper_length + lower_length;
  float d = to.length();
  if (d < 1e-4f || !(reach > 0)) return;
  const Vec3 u = to * (1 / d);
  // Stopping just short of full reach keeps a slight bend when the target is too far.
  d = std::min(d, reach * 0.999f);
  // The joint lies off the hip-to-target line, toward `bend` taken square to that line.
  Vec3 side = transform().transform_direction(bend);
  side = side - u * dot(side, u);
  side = side.length() > 1e-4f ? side.normalized() : transform().up();
  const float a = upper_length, b = lower_length;
  // Distance along the line to the joint: lengths 0.5 and 0.5 with d 0.6 give x 0.3 and h 0.4.
  const float x = (a * a - b * b + d * d) / (2 * d);
  // With unequal lengths and a near target x can exceed a; the clamp avoids a NaN.
  const float h = std::sqrt(std::max(a * a - x * x, 0.f));
  joint_ = hip + u * x + side * h;
  const Vec3 foot = hip + u * d;
  lay(upper.get(), hip, joint_, side);
  lay(lower.get(), joint_, foot, side);
}

}  // namespace engine
