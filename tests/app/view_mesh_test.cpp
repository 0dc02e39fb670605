#include <gtest/gtest.h>

#include "app/view/primitive_mesh.h"

using app::view::FlatTriangle;
using engine::Primitive;
using engine::Vec3;

namespace {

TEST(ViewMesh, ShapesFillTheirUnitBoxWithOutwardFaces) {
  struct Case {
    Primitive shape;
    Vec3 extent;  // half size of the box the shape fills
  };
  const Case cases[] = {
      {Primitive::Box, {0.5f, 0.5f, 0.5f}},   {Primitive::Sphere, {0.5f, 0.5f, 0.5f}},
      {Primitive::Cylinder, {0.5f, 0.5f, 0.5f}}, {Primitive::Capsule, {0.5f, 0.5f, 0.5f}},
      {Primitive::Plane, {0.5f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    const auto& tris = app::view::primitive_mesh(c.shape);
    ASSERT_FALSE(tris.empty());
    Vec3 lo{1, 1, 1}, hi{-1, -1, -1};
    for (const FlatTriangle& t : tris) {
      for (Vec3 p : {t.a, t.b, t.c}) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
      EXPECT_NEAR(t.normal.length(), 1, 1e-4f);
      // The face is flat and its normal stands on it, pointing away from the centre.
      EXPECT_NEAR(dot(t.normal, t.b - t.a), 0, 1e-4f);
      EXPECT_NEAR(dot(t.normal, t.c - t.a), 0, 1e-4f);
      if (c.shape != Primitive::Plane) {
        EXPECT_GT(dot(t.normal, (t.a + t.b + t.c) / 3.f), 0);
      }
    }
    EXPECT_TRUE(near(hi, c.extent, 1e-4f));
    EXPECT_TRUE(near(lo, -c.extent, 1e-4f));
  }
  EXPECT_TRUE(app::view::primitive_mesh(Primitive::Mesh).empty());
}

TEST(ViewMesh, BrokenMeshIndicesAreLeftOutNotRead) {
  const std::vector<Vec3> v{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {5, 5, 5}};
  // One good triangle, one past the end, one negative, one degenerate, and a stray pair.
  const std::vector<int> idx{0, 2, 1, 0, 1, 4, -1, 0, 1, 0, 0, 1, 3, 2};
  std::vector<FlatTriangle> out;
  app::view::mesh_triangles(v, idx, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(near(out[0].normal, {0, 1, 0}));  // the winding's own side
}

}  // namespace
