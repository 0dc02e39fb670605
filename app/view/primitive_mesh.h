#pragma once
// Triangles of the simple shapes, each fitting the unit box centred on the origin
// (-0.5 .. 0.5 on every axis) so a renderer's size scales it to its extents. The plane
// lies at y = 0 and faces up. Every triangle carries its face normal for flat shading.
#include <vector>

#include "engine/math/vec3.h"
#include "engine/render/mesh_renderer.h"

namespace app::view {

struct FlatTriangle {
  engine::Vec3 normal;
  engine::Vec3 a, b, c;
};

// Built once per shape and kept; empty for Primitive::Mesh.
const std::vector<FlatTriangle>& primitive_mesh(engine::Primitive shape);

// The triangles of a renderer's own mesh. Index triples that point outside the
// vertices (broken content) are left out rather than read past the end.
void mesh_triangles(const std::vector<engine::Vec3>& vertices, const std::vector<int>& triangles,
                    std::vector<FlatTriangle>& out);

}  // namespace app::view
