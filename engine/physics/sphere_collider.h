#pragma once
// A sphere of `radius` around `center`; the largest axis of the object's scale scales it.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  ColliderShape shape() const override;
};

}  // namespace engine
