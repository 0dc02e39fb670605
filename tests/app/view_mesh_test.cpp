#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "app/view/primitive_mesh.h"

using app::view::ShadedTriangle;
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
    for (const ShadedTriangle& t : tris) {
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

// Light runs smoothly over round shapes and stops at a box's edges.
TEST(ViewMesh, RoundShapesHaveTheSurfacesNormalsAtTheirCornersAndBoxesTheirFaces) {
  for (const ShadedTriangle& t : app::view::primitive_mesh(Primitive::Sphere))
    for (auto [p, n] : {std::pair{t.a, t.na}, {t.b, t.nb}, {t.c, t.nc}}) EXPECT_TRUE(near(n, p.normalized(), 1e-3f));
  for (const ShadedTriangle& t : app::view::primitive_mesh(Primitive::Box))
    for (Vec3 n : {t.na, t.nb, t.nc}) EXPECT_TRUE(near(n, t.normal));
  int round_corners = 0;
  for (const ShadedTriangle& t : app::view::primitive_mesh(Primitive::Cylinder)) {
    if (std::fabs(t.normal.y) > 0.99f) {  // a cap stays flat
      EXPECT_TRUE(near(t.na, t.normal));
      continue;
    }
    EXPECT_NEAR(t.na.y, 0, 1e-4f);
    EXPECT_TRUE(near(t.na, Vec3{t.a.x, 0, t.a.z}.normalized(), 1e-3f));
    ++round_corners;
  }
  EXPECT_GT(round_corners, 0);
}

TEST(ViewMesh, AMeshSharesNormalsAcrossGentleFoldsNotSharpEdges) {
  // A road bending up by 20 degrees at x = 1, then a wall at a right angle at x = 2.
  const float rise = std::tan(20 * 3.14159265f / 180);
  const std::vector<Vec3> v{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {2, rise, 0}, {2, rise, 1},
                            {2, rise + 1, 0}, {2, rise + 1, 1}};
  const std::vector<int> idx{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5, 4, 5, 6, 6, 5, 7};
  std::vector<ShadedTriangle> out;
  app::view::mesh_triangles(v, idx, out);
  ASSERT_EQ(out.size(), 6u);
  // At the fold both faces take one normal between theirs ...
  EXPECT_TRUE(near(out[0].nc, out[2].na, 1e-4f));
  EXPECT_GT(out[0].nc.x, -0.9f);
  EXPECT_LT(out[0].nc.x, 0);
  // ... across the wall's edge the wall keeps its own, and the road's corner there
  // does not take the wall's.
  EXPECT_TRUE(near(out[4].na, out[4].normal));
  EXPECT_GT(out[3].na.y, 0.5f);
}

TEST(ViewMesh, BrokenMeshIndicesAreLeftOutNotRead) {
  const std::vector<Vec3> v{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {5, 5, 5}};
  // One good triangle, one past the end, one negative, one degenerate, and a stray pair.
  const std::vector<int> idx{0, 2, 1, 0, 1, 4, -1, 0, 1, 0, 0, 1, 3, 2};
  std::vector<ShadedTriangle> out;
  app::view::mesh_triangles(v, idx, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(near(out[0].normal, {0, 1, 0}));  // the winding's own side
}

}  // namespace
