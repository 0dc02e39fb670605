/*
 * Stores a triangle mesh and describes it to the physics by kind and convex flag alone.
 */
#include "engine/physics/mesh_collider.h"

#include <utility>

namespace engine {

void MeshCollider::set_mesh(std::vector<Vec3> new_vertices, std::vector<int> new_triangles) {
  vertices = std::move(new_vertices);
  triangles = std::move(new_triangles);
  // Needed because shape() carries no vertices to compare.
  refresh();
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.convex = convex;
  return s;
}

}  // namespace engine
