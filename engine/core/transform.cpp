#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {
Vec3 safe_div(Vec3 a, Vec3 b) {
  auto d = [](float x, float y) { return y == 0.f ? 0.f : x / y; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

const Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transform_point(local_position_) : local_position_;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? (p->rotation() * local_rotation_).normalized() : local_rotation_;
}

Vec3 Transform::lossy_scale() const {
  const Transform* p = parent();
  return p ? engine::scale(p->lossy_scale(), local_scale_) : local_scale_;
}

void Transform::set_position(Vec3 world) {
  const Transform* p = parent();
  local_position_ = p ? p->inverse_transform_point(world) : world;
}

void Transform::set_rotation(Quat world) {
  const Transform* p = parent();
  local_rotation_ = (p ? p->rotation().inverse() * world : world).normalized();
}

void Transform::translate(Vec3 delta, Space space) {
  set_position(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 euler_deg, Space space) {
  Quat r = Quat::euler(euler_deg);
  if (space == Space::Self)
    set_local_rotation(local_rotation_ * r);
  else
    set_rotation(r * rotation());
}

void Transform::rotate_around(Vec3 point, Vec3 axis, float degrees) {
  Quat r = Quat::axis_angle(axis, degrees);
  set_position(point + r * (position() - point));
  set_rotation(r * rotation());
}

void Transform::look_at(Vec3 target, Vec3 world_up) {
  Vec3 dir = target - position();
  if (dir.sqr_length() < 1e-12f) return;
  set_rotation(Quat::look_rotation(dir, world_up));
}

Vec3 Transform::transform_point(Vec3 local) const {
  Vec3 p = position();
  return p + rotation() * engine::scale(lossy_scale(), local);
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  return safe_div(rotation().inverse() * (world - position()), lossy_scale());
}

}  // namespace engine
