/*
 * Publishes the physics components to the global reflection registry, so that they can be read,
 * written and called by name. Plain data is bound straight to its member, while values whose
 * change needs more work go through getter and setter pairs. The collider shapes name Collider as
 * their base and add just their own dimensions or flags.
 */
#include "engine/engine_types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/registry.h"

namespace engine {
void register_physics_types() {
  // Direct writes to mass and use_gravity take effect later, when sync_body compares them with the
  // values it last applied; drag and angular_drag are read afresh in before_step. Constraints are
  // unsigned flag bits, passed through a signed integer and cast back on writing.
  REGISTER_TYPE(Registry::global(), Rigidbody)
      .field("mass", &Rigidbody::mass)
      .field("use_gravity", &Rigidbody::use_gravity)
      .field("drag", &Rigidbody::drag)
      .field("angular_drag", &Rigidbody::angular_drag)
      .property(
          "is_kinematic", [](const Rigidbody& r) { return r.is_kinematic(); },
          [](Rigidbody& r, bool on) { r.set_kinematic(on); })
      .property(
          "velocity", [](const Rigidbody& r) { return r.velocity(); }, [](Rigidbody& r, Vec3 v) { r.set_velocity(v); })
      .property(
          "angular_velocity", [](const Rigidbody& r) { return r.angular_velocity(); },
          [](Rigidbody& r, Vec3 v) { r.set_angular_velocity(v); })
      .property(
          "constraints", [](const Rigidbody& r) { return static_cast<std::int32_t>(r.constraints()); },
          [](Rigidbody& r, std::int32_t f) { r.set_constraints(static_cast<std::uint32_t>(f)); })
      .property(
          "center_of_mass", [](const Rigidbody& r) { return r.center_of_mass(); },
          [](Rigidbody& r, Vec3 c) { r.set_center_of_mass(c); })
      // Scripts read it; writing it means nothing, so the setter ignores the value.
      .property(
          "is_sleeping", [](const Rigidbody& r) { return r.is_sleeping(); }, [](Rigidbody&, bool) {})
      .op("wake_up", &Rigidbody::wake_up);

  // A direct write to center is enough, because sync compares the collider's placement with the
  // last one used.
  REGISTER_TYPE(Registry::global(), Collider)
      .property(
          "is_trigger", [](const Collider& c) { return c.is_trigger; }, [](Collider& c, bool on) { c.set_trigger(on); })
      .field("center", &Collider::center)
      .op("refresh", &Collider::refresh);
  REGISTER_TYPE(Registry::global(), BoxCollider).base<Collider>().field("size", &BoxCollider::size);
  REGISTER_TYPE(Registry::global(), SphereCollider).base<Collider>().field("radius", &SphereCollider::radius);
  REGISTER_TYPE(Registry::global(), CapsuleCollider)
      .base<Collider>()
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
  // With convex off, a collider on a non-kinematic body still gets a hull; see key_for.
  REGISTER_TYPE(Registry::global(), MeshCollider).base<Collider>().field("convex", &MeshCollider::convex);
}

}  // namespace engine
