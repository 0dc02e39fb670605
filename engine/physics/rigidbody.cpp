/*
 * Fronts a Bullet body with a component that works whether or not the body is being simulated.
 * live() is the switch: while it holds, velocities are read from and written to Bullet, and
 * changes of mode, constraints or centre of mass go on to Impl; otherwise such values wait in
 * fields here and forces are dropped. Position and rotation come from the object's transform in
 * both cases. Relative and explosion pushes end in add_force or add_torque, which refresh the
 * mass, apply the push and wake the body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::from_bt;
using physics_detail::to_bt;

// Both are defined here because the header only forward-declares BodyState, and unique_ptr needs
// the complete type to delete it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

physics_detail::BodyState& Rigidbody::physics_state() {
  if (!state_) state_ = std::make_unique<physics_detail::BodyState>(*this);
  return *state_;
}

// Having a state is not enough: Impl's destructor clears impl, so a component that outlives the
// physics world no longer reaches into it.
bool Rigidbody::live() const { return state_ && state_->impl; }

void Rigidbody::on_enable() { world().physics().impl().add_body(*this); }

void Rigidbody::on_disable() {
  if (live()) state_->impl->remove_body(*this);
}

void Rigidbody::on_destroy() {
  on_disable();
  // The platform removes its actions from a dying body; we stop tracking them.
  if (state_) state_->actions.clear();
}

void Rigidbody::set_kinematic(bool on) {
  if (kinematic_ == on) return;
  // Changed before Impl is told, since kinematic_changed receives this component and must find the
  // new mode.
  kinematic_ = on;
  if (live()) state_->impl->kinematic_changed(*this);
}

Vec3 Rigidbody::velocity() const { return live() ? from_bt(state_->body->getLinearVelocity()) : velocity_; }

Vec3 Rigidbody::angular_velocity() const {
  return live() ? from_bt(state_->body->getAngularVelocity()) : angular_velocity_;
}

void Rigidbody::set_velocity(Vec3 v) {
  if (!live()) {
    velocity_ = v;
    return;
  }
  if (kinematic_) return;
  btRigidBody& b = *state_->body;
  // setLinearVelocity does not apply the linear factor itself, so frozen axes are masked here: (3,
  // 4, 0) with factor (0, 1, 1) becomes (0, 4, 0).
  b.setLinearVelocity(to_bt(v) * b.getLinearFactor());
  b.activate(true);
}

void Rigidbody::set_angular_velocity(Vec3 w) {
  if (!live()) {
    angular_velocity_ = w;
    return;
  }
  if (kinematic_) return;
  btRigidBody& b = *state_->body;
  b.setAngularVelocity(to_bt(w) * b.getAngularFactor());
  b.activate(true);
}

void Rigidbody::set_constraints(std::uint32_t flags) {
  // Bits outside the six freeze flags are dropped: 0x83 is stored as 0x02.
  constraints_ = flags & kFreezeAll;
  if (!live()) return;
  state_->impl->apply_constraints(*state_);
  if (!kinematic_) state_->body->activate(true);
}

void Rigidbody::pick_up_mass() {
  // A mass edited since the last step must count for a push given now.
  if (!physics_detail::same(mass, state_->mass)) state_->impl->rebuild_body(*state_);
}

void Rigidbody::add_force(Vec3 force, ForceMode mode) {
  if (!live() || kinematic_) return;
  pick_up_mass();
  btRigidBody& b = *state_->body;
  const btVector3 f = to_bt(force);
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(f); break;
    // Dividing by the inverse mass multiplies by the mass: for mass 2, an acceleration of 3
    // becomes 3 / 0.5 = 6, which Bullet divides by the mass again.
    case ForceMode::Acceleration: b.applyCentralForce(f / b.getInvMass()); break;
    case ForceMode::Impulse: b.applyCentralImpulse(f); break;
    // Bullet's force and impulse calls apply the linear factor themselves; setting the velocity
    // directly does not.
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
  }
  b.activate(true);
}

void Rigidbody::add_relative_force(Vec3 force, ForceMode mode) { add_force(rotation() * force, mode); }

void Rigidbody::add_torque(Vec3 torque, ForceMode mode) {
  if (!live() || kinematic_) return;
  pick_up_mass();
  btRigidBody& b = *state_->body;
  const btVector3 t = to_bt(torque);
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    case ForceMode::Acceleration: {
      // Torque that gives this angular acceleration: I * a, with I in world axes.
      const btMatrix3x3& r = b.getWorldTransform().getBasis();
      btVector3 inv = b.getInvInertiaDiagLocal();
      // An inverse moment of 0 means the axis cannot be turned, so it gets no torque instead of a
      // division by zero. Inverses (0.5, 0.25, 0) give moments (2, 4, 0).
      btVector3 moments(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0, inv.z() > 0 ? 1 / inv.z() : 0);
      b.applyTorque(r * (moments * (r.transpose() * t)));
      break;
    }
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor()); break;
  }
  b.activate(true);
}

void Rigidbody::add_relative_torque(Vec3 torque, ForceMode mode) { add_torque(rotation() * torque, mode); }

void Rigidbody::add_explosion_force(float force, Vec3 position, float radius, float upwards_modifier,
                                    ForceMode mode) {
  if (!live() || kinematic_) return;
  Vec3 center = world_center_of_mass();
  float d = distance(center, position);
  if (radius > 0 && d >= radius) return;
  // Force 100 with radius 10 at distance 4 gives 100 * 0.6 = 60. The distance uses the real
  // position; only the direction uses the lowered point.
  float falloff = radius > 0 ? 1 - d / radius : 1;
  Vec3 dir = (center - (position - Vec3::up() * upwards_modifier)).normalized();
  if (dir.sqr_length() == 0) dir = Vec3::up();
  add_force(dir * (force * falloff), mode);
}

Vec3 Rigidbody::center_of_mass() const {
  if (center_of_mass_) return *center_of_mass_;
  return live() ? state_->com : Vec3{};
}

void Rigidbody::set_center_of_mass(Vec3 local) {
  center_of_mass_ = local;
  if (live()) state_->impl->center_of_mass_changed(*this);
}

void Rigidbody::reset_center_of_mass() {
  center_of_mass_.reset();
  if (live()) state_->impl->center_of_mass_changed(*this);
}

Vec3 Rigidbody::world_center_of_mass() const { return position() + rotation() * center_of_mass(); }

// While live this only records a request, so position() keeps its value until the step; otherwise
// the object moves at once.
void Rigidbody::move_position(Vec3 p) {
  if (live())
    state_->move_position = p;
  else
    transform().set_position(p);
}

void Rigidbody::move_rotation(Quat q) {
  if (live())
    state_->move_rotation = q.normalized();
  else
    transform().set_rotation(q);
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::wake_up() {
  if (live() && !kinematic_) state_->body->activate(true);
}

bool Rigidbody::is_sleeping() const {
  if (!live() || kinematic_) return false;
  state_->impl->settle();  // a static collider that came or went beside it may wake it
  return state_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
