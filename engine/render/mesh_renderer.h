#pragma once
// What an object looks like: a simple shape with a colour, or a triangle mesh. The
// window front-end draws every active, enabled renderer.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vec3.h"

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};

enum class Primitive { Box, Sphere, Cylinder, Capsule, Plane, Mesh };

class MeshRenderer : public Behaviour {
 public:
  Primitive shape = Primitive::Box;
  Vec3 size{1, 1, 1};  // local extents before the object's scale
  Vec3 offset{};       // local centre
  Color color;
  std::string material;  // a name the renderer may map to a look ("paint", "rim", ...)
  // For Primitive::Mesh: vertices and index triples.
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
};

}  // namespace engine
