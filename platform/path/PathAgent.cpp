#include "platform/path/PathAgent.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"

namespace platform {
namespace {

using engine::Vec3;

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

// A segment this close to square to the object's axis (the cosine of their angle) lies
// across its way.
constexpr float kSquare = 0.2f;

// The nearest point to p on segment a-b (on the ground plane) and how far along it lies.
Vec3 nearest_on(Vec3 a, Vec3 b, Vec3 p, float& dist) {
  Vec3 ab = flat(b - a);
  float len2 = engine::dot(ab, ab);
  float t = len2 > 0 ? engine::dot(flat(p - a), ab) / len2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  Vec3 q = a + ab * t;
  dist = flat(p - q).length();
  return q;
}

}  // namespace

void PathAgent::on_enable() {
  if (!planned_) plan();
}

void PathAgent::plan() {
  planned_ = true;
  path_.clear();
  next_ = 0;
  const std::size_t n = lane.size();
  Vec3 here = transform().position();
  if (n >= 2 && exit_index >= 0 && static_cast<std::size_t>(exit_index) < n) {
    float best = std::numeric_limits<float>::max();
    std::size_t seg = 0;
    Vec3 entry = lane[0];
    const Vec3 axis = flat(transform().forward()).normalized();
    for (int pass = join_ahead ? 0 : 1; pass < 2 && best == std::numeric_limits<float>::max(); ++pass)
      for (std::size_t i = 0; i < n; ++i) {
        const Vec3 along = flat(lane[(i + 1) % n] - lane[i]).normalized();
        // The first pass only looks at segments square to the object's axis.
        if (pass == 0 && std::fabs(engine::dot(along, axis)) > kSquare) continue;
        float d = 0;
        Vec3 q = nearest_on(lane[i], lane[(i + 1) % n], here, d);
        if (d < best) best = d, seg = i, entry = q;
      }
    entry.y = here.y;
    path_.push_back(entry);
    // Around the loop from the end of the entry segment to the exit point.
    for (std::size_t i = (seg + 1) % n;; i = (i + 1) % n) {
      path_.push_back({lane[i].x, here.y, lane[i].z});
      if (i == static_cast<std::size_t>(exit_index)) break;
    }
  }
  for (Vec3 p : exit_route) path_.push_back({p.x, here.y, p.z});
}

float PathAgent::remaining_distance() const {
  if (!planned_ || next_ >= path_.size()) return 0;
  float d = flat(path_[next_] - game_object().transform().position()).length();
  for (std::size_t i = next_ + 1; i < path_.size(); ++i) d += flat(path_[i] - path_[i - 1]).length();
  return d;
}

void PathAgent::fixed_update() {
  float step = speed * world().time().fixed_delta_time();
  engine::Transform& t = transform();
  while (step > 0 && next_ < path_.size()) {
    Vec3 here = t.position();
    Vec3 to = path_[next_] - here;
    to.y = 0;
    float d = to.length();
    if (d <= step) {
      t.set_position({path_[next_].x, here.y, path_[next_].z});
      step -= d;
      ++next_;
      continue;
    }
    Vec3 dir = to * (1 / d);
    t.set_position(here + dir * step);
    t.set_rotation(engine::Quat::look_rotation(dir));
    step = 0;
  }
}

}  // namespace platform
