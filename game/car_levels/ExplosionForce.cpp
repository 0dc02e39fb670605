/*
 * Applies one explosion impulse around its own position when it starts, going through the
 * colliders in the world to find the bodies in range.
 */
#include "game/car_levels/ExplosionForce.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

namespace {
constexpr float kUpwardsModifier = 3;  // lifts what it throws, so it tumbles
}

void ExplosionForce::start() {
  const engine::Vec3 centre = transform().position();
  for (engine::Collider* c : world().find_objects_of_type<engine::Collider>()) {
    if (!c->is_active_and_enabled()) continue;
    engine::Rigidbody* rb = c->attached_rigidbody();
    // Colliders without a rigidbody, such as fixed scenery, have nothing to push.
    if (!rb) continue;
    // Measured to the collider object's origin, not its surface; exactly at the radius still
    // counts.
    if (engine::distance(c->transform().position(), centre) > radius) continue;
    rb->add_explosion_force(power, centre, radius, kUpwardsModifier);
  }
}

void ExplosionForce::reflect(engine::TypeBuilder<ExplosionForce>& t) {
  t.field("radius", &ExplosionForce::radius).field("power", &ExplosionForce::power);
}

}  // namespace game
