#pragma once
// Placement of an object relative to its parent. World values follow the parent chain,
// so moving a parent moves its children at once. They are worked out on the first read
// after a move and kept until the next: a move marks the object and everything below it
// (stopping where that is already marked), so a read costs nothing while nothing moved.
#include <cstdint>

#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_position(Vec3 p) {
    local_position_ = p;
    moved();
  }
  void set_local_rotation(Quat q) {
    local_rotation_ = q.normalized();
    moved();
  }
  void set_local_scale(Vec3 s) {
    local_scale_ = s;
    moved();
  }
  Vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
  void set_local_euler_angles(Vec3 deg) { set_local_rotation(Quat::euler(deg)); }

  Vec3 position() const { return world().position; }
  Quat rotation() const { return world().rotation; }
  Vec3 lossy_scale() const { return world().scale; }
  void set_position(Vec3 p);
  void set_rotation(Quat q);
  Vec3 euler_angles() const { return rotation().euler_angles(); }
  void set_euler_angles(Vec3 deg) { set_rotation(Quat::euler(deg)); }
  // The same as set_position(p) then set_rotation(q), told to the children once.
  void set_position_and_rotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 euler_deg, Space space = Space::Self);
  void rotate_around(Vec3 point, Vec3 axis, float degrees);
  void look_at(Vec3 target, Vec3 world_up = Vec3::up());

  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
  Vec3 inverse_transform_direction(Vec3 world) const { return rotation().inverse() * world; }

  GameObject& game_object() const { return *owner_; }

  // Goes up each time the world placement may have changed (the object or one above it
  // moved, or it changed parent): equal numbers mean the same world placement.
  std::uint64_t world_stamp() const { return stamp_; }
  // The parent changed (GameObject and World call this): the world values follow it.
  void moved();

 private:
  struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  const Transform* parent() const;
  const Placement& world() const {
    if (stale_) refresh();
    return world_;
  }
  void refresh() const;

  GameObject* owner_;
  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_{1, 1, 1};
  mutable Placement world_{};
  mutable bool stale_ = true;
  std::uint64_t stamp_ = 0;
};

}  // namespace engine
