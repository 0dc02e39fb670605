#pragma once
// Triangles of the simple shapes, each fitting the unit box centred on the origin
// (-0.5 .. 0.5 on every axis) so a renderer's size scales it to its extents. The plane
// lies at y = 0 and faces up. Every triangle carries its face normal and the normals
// at its corners: the face's own on flat faces and edges, the surface's on round ones,
// so light runs smoothly over a ball or a wheel and a box keeps its edges.
#include <vector>

#include "engine/math/vec3.h"
#include "engine/render/mesh_renderer.h"

namespace app::view {

struct ShadedTriangle {
  engine::Vec3 normal;
  engine::Vec3 a, b, c;
  engine::Vec3 na, nb, nc;  // at the corners
};

// Built once per shape and kept; empty for Primitive::Mesh.
const std::vector<ShadedTriangle>& primitive_mesh(engine::Primitive shape);

// The triangles of a renderer's own mesh. Index triples that point outside the
// vertices (broken content) are left out rather than read past the end. A corner shared
// by faces that meet at a shallow angle gets their mean normal; across a sharp edge
// (more than kSmoothEdgeDegrees) each face keeps its own.
inline constexpr float kSmoothEdgeDegrees = 40;
void mesh_triangles(const std::vector<engine::Vec3>& vertices, const std::vector<int>& triangles,
                    std::vector<ShadedTriangle>& out);

}  // namespace app::view
