#pragma once
// A capsule along one local axis (direction 0 = X, 1 = Y, 2 = Z). `height` is the whole
// length, caps included; a height below two radii gives a sphere. The scale along the
// axis scales the height, the larger of the other two scales the radius.
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;

  ColliderShape shape() const override;
};

}  // namespace engine
