#pragma once
// A triangle mesh, for tracks and ramps: `triangles` holds index triples into
// `vertices`. Static and kinematic use take the triangles as they are; a dynamic body
// can only carry a convex shape, so there the convex hull of the vertices is used (set
// `convex` to use the hull everywhere). Bad indices are skipped and reported once.
//
// The physics cannot afford to compare the whole mesh every step: after editing
// vertices or triangles call set_mesh() or refresh(). `convex` is picked up by itself.
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  bool convex = false;

  // Replaces the mesh and rebuilds the shape now.
  void set_mesh(std::vector<Vec3> new_vertices, std::vector<int> new_triangles);

  ColliderShape shape() const override;
};

}  // namespace engine
