/*
 * Describes the collider as a Box shape with its current size.
 */
#include "engine/physics/box_collider.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  return s;
}

}  // namespace engine
