#pragma once
// The base of every collider shape. A collider belongs to the nearest Rigidbody on its
// object or above it (see attached_rigidbody); with none it is static. Static colliders
// may still be moved by game code: they are put where their object is every step.
//
// Shape fields (size, radius, center, is_trigger, ...) are plain designer fields: an edit
// is picked up at the next physics step, or at once with refresh(). The object's lossy
// scale scales the shape. Enabling, disabling or deactivating takes effect at once.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/math/vec3.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct ColliderState;
class Impl;
}  // namespace physics_detail

// What a collider asks the physics to build, compared between steps to spot edits.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2;
  int direction = 1;
  bool convex = false;
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
 public:
  ~Collider() override;

  // A trigger reports entry and exit instead of pushing back.
  bool is_trigger = false;
  // Offset of the shape in the object's local space (scaled with the object).
  Vec3 center{};

  void set_trigger(bool on);
  // The Rigidbody on this object or the nearest one above it. A disabled body leaves
  // its colliders static until it is enabled again.
  Rigidbody* attached_rigidbody() const;
  // Rebuilds the shape from the fields now instead of at the next physics step (and,
  // for a mesh, picks up edited vertices and triangles).
  void refresh();

  virtual ColliderShape shape() const = 0;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  // Made on first use and kept for the component's whole life.
  physics_detail::ColliderState& physics_state();

 protected:
  Collider();

 private:
  friend class physics_detail::Impl;
  std::unique_ptr<physics_detail::ColliderState> state_;
};

}  // namespace engine
