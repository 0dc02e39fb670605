/*
 * Packs the capsule's designer fields into the plain value the physics compares between steps.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

}  // namespace engine
