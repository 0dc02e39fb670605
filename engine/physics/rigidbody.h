#pragma once
// A simulated body. Its shape is every collider on its object and on the descendants
// below it (a child with its own Rigidbody starts a body of its own). Between physics
// steps the object is the truth: moving it (or a parent) teleports the body at the next
// step, keeping its velocity. A kinematic body follows its object every step and pushes
// dynamic bodies out of the way; gravity and forces leave it alone.
//
// mass, use_gravity, drag and angular_drag are plain designer fields, picked up at the
// next step. Drag d multiplies the velocity by 1 / (1 + d * dt) every step (angular drag
// the same for the angular velocity). Forces on a disabled or inactive body are dropped.
// A body nearly still (under 0.1 m/s and 0.1 rad/s) for 2 s sleeps until something
// touches, pushes, moves or wakes it.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/physics/physics_types.h"

namespace engine {

namespace physics_detail {
struct BodyState;
class Impl;
}  // namespace physics_detail

class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1;
  bool use_gravity = true;
  float drag = 0;
  float angular_drag = 0.05f;

  bool is_kinematic() const { return kinematic_; }
  void set_kinematic(bool on);

  // World space, metres per second; the angular velocity in radians per second.
  // Setting either wakes the body; a kinematic body ignores them.
  Vec3 velocity() const;
  void set_velocity(Vec3 v);
  Vec3 angular_velocity() const;
  void set_angular_velocity(Vec3 w);

  // RigidbodyConstraints flags; frozen axes are world axes.
  std::uint32_t constraints() const { return constraints_; }
  void set_constraints(std::uint32_t flags);

  // Force and Acceleration act over the next step; Impulse and VelocityChange change
  // the velocity at once. Acceleration and VelocityChange ignore the mass. All of them
  // act at the centre of mass and wake the body.
  void add_force(Vec3 force, ForceMode mode = ForceMode::Force);
  void add_relative_force(Vec3 force, ForceMode mode = ForceMode::Force);
  void add_torque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void add_relative_torque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `position` with force * (1 - d / radius), where d is the
  // distance from `position` to the centre of mass; nothing at d >= radius. A radius
  // <= 0 reaches everywhere at full force. The direction is taken from a point
  // `upwards_modifier` below `position`, which lifts the body more.
  void add_explosion_force(float force, Vec3 position, float radius, float upwards_modifier = 0,
                           ForceMode mode = ForceMode::Force);

  // In the object's local axes, relative to its origin, not scaled. Until set it follows
  // the colliders (their centres weighted by volume).
  Vec3 center_of_mass() const;
  void set_center_of_mass(Vec3 local);
  void reset_center_of_mass();
  Vec3 world_center_of_mass() const;

  // Where the body goes at the next step: a kinematic body travels there (pushing what
  // is in the way), a dynamic one is teleported.
  void move_position(Vec3 position);
  void move_rotation(Quat rotation);
  // The object's world pose (the body's pose as of the last step, unless game code has
  // moved the object since).
  Vec3 position() const;
  Quat rotation() const;

  void wake_up();
  bool is_sleeping() const;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  // Made on first use and kept for the component's whole life.
  physics_detail::BodyState& physics_state();

 private:
  friend class physics_detail::Impl;
  bool live() const;
  void pick_up_mass();

  std::unique_ptr<physics_detail::BodyState> state_;
  bool kinematic_ = false;
  std::uint32_t constraints_ = kFreezeNone;
  std::optional<Vec3> center_of_mass_;
  // Held while the body is out of the simulation, handed to Bullet when it joins.
  Vec3 velocity_{};
  Vec3 angular_velocity_{};
};

}  // namespace engine
