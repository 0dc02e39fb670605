#pragma once
// A box of `size` (edges, in the object's local units) around `center`.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};

  ColliderShape shape() const override;
};

}  // namespace engine
