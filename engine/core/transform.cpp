/*
 * Turns local placement into cached world placement and back. The setters store only local values,
 * first converting a world value through the parent, and then call moved. The next world read
 * finds stale_ set and refreshes, which brings the parent up to date first.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {
Vec3 safe_div(Vec3 a, Vec3 b) {
  // A zero scale has no inverse; giving 0 keeps infinities and NaN from the division out of local
  // positions.
  auto d = [](float x, float y) { return y == 0.f ? 0.f : x / y; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

const Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::refresh() const {
  // The same sums a walk up the chain would do at each level, so values come out the
  // same bit for bit as when nothing was kept.
  const Transform* p = parent();
  if (p) {
    const Placement& up = p->world();
    // With an unrotated parent at x 10 and scale 2, local x 1 gives 12; inverse_transform_point
    // takes (12 - 10) / 2 back to 1.
    world_.position = up.position + up.rotation * engine::scale(up.scale, local_position_);
    world_.rotation = (up.rotation * local_rotation_).normalized();
    world_.scale = engine::scale(up.scale, local_scale_);
  } else {
    world_ = {local_position_, local_rotation_, local_scale_};
  }
  stale_ = false;
}

void Transform::moved() {
  // Below a stale transform every one is stale already (a refresh goes top down).
  if (stale_) {
    ++stamp_;
    return;
  }
  stale_ = true;
  ++stamp_;
  for (const auto& child : owner_->children()) child->transform().moved();
}

void Transform::set_position(Vec3 world) {
  const Transform* p = parent();
  local_position_ = p ? p->inverse_transform_point(world) : world;
  moved();
}

void Transform::set_rotation(Quat world) {
  const Transform* p = parent();
  local_rotation_ = (p ? p->rotation().inverse() * world : world).normalized();
  moved();
}

void Transform::set_position_and_rotation(Vec3 world_position, Quat world_rotation) {
  const Transform* p = parent();
  local_position_ = p ? p->inverse_transform_point(world_position) : world_position;
  local_rotation_ = (p ? p->rotation().inverse() * world_rotation : world_rotation).normalized();
  moved();
}

void Transform::translate(Vec3 delta, Space space) {
  set_position(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 euler_deg, Space space) {
  Quat r = Quat::euler(euler_deg);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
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
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
  if (dir.sqr_length() < 1e-12f) return;
  set_rotation(Quat::look_rotation(dir, world_up));
}

Vec3 Transform::transform_point(Vec3 local) const {
  Vec3 p = position();
  return p + rotation() * engine::scale(lossy_scale(), local);
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  // Undoes transform_point in reverse order: offset, then rotation, then scale.
  return safe_div(rotation().inverse() * (world - position()), lossy_scale());
}

}  // namespace engine
