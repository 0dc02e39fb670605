#include "app/view/primitive_mesh.h"

#include <cmath>
#include <numbers>

namespace app::view {
namespace {

using engine::Vec3;

constexpr int kSegments = 24;  // around the round shapes
constexpr int kRings = 12;     // pole to pole

void add(std::vector<FlatTriangle>& out, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = cross(b - a, c - a).normalized();
  // Shapes here are convex around the origin: face every normal outwards so the
  // lighting never depends on how a quad happened to be split.
  if (dot(n, (a + b + c) / 3.f) < 0) n = -n;
  if (n.sqr_length() > 0) out.push_back({n, a, b, c});
}

void add_quad(std::vector<FlatTriangle>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  add(out, a, b, c);
  add(out, a, c, d);
}

std::vector<FlatTriangle> box() {
  std::vector<FlatTriangle> out;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-h, h}) {
      auto p = [&](float u, float v) {
        Vec3 r;
        float* c = &r.x;
        c[axis] = side;
        c[(axis + 1) % 3] = u;
        c[(axis + 2) % 3] = v;
        return r;
      };
      add_quad(out, p(-h, -h), p(h, -h), p(h, h), p(-h, h));
    }
  return out;
}

Vec3 ring_point(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

float segment_angle(int i) { return 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments; }

std::vector<FlatTriangle> cylinder() {
  std::vector<FlatTriangle> out;
  for (int i = 0; i < kSegments; ++i) {
    float a0 = segment_angle(i), a1 = segment_angle(i + 1);
    Vec3 b0 = ring_point(a0, 0.5f, -0.5f), b1 = ring_point(a1, 0.5f, -0.5f);
    Vec3 t0 = ring_point(a0, 0.5f, 0.5f), t1 = ring_point(a1, 0.5f, 0.5f);
    add_quad(out, b0, b1, t1, t0);
    add(out, {0, 0.5f, 0}, t0, t1);
    add(out, {0, -0.5f, 0}, b1, b0);
  }
  return out;
}

// An ellipsoid of horizontal radius 0.5 and vertical radius `cap`, its upper half
// raised and its lower half lowered by `stretch`: the sphere is (0.5, 0), the capsule
// two flat half spheres over a straight middle.
std::vector<FlatTriangle> rounded(float cap, float stretch) {
  std::vector<FlatTriangle> out;
  const float radius = 0.5f;
  // The equator ring belongs to both halves: at +stretch for the upper, -stretch for
  // the lower, with the straight middle between them.
  auto point = [&](int ring, int seg, float shift) {
    float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
    return ring_point(segment_angle(seg), radius * std::sin(polar), cap * std::cos(polar) + shift);
  };
  for (int r = 0; r < kRings; ++r) {
    const float shift = 2 * r < kRings ? stretch : -stretch;
    for (int s = 0; s < kSegments; ++s) {
      Vec3 a = point(r, s, shift), b = point(r, s + 1, shift), c = point(r + 1, s + 1, shift),
           d = point(r + 1, s, shift);
      if (r == 0)
        add(out, a, c, d);
      else if (r == kRings - 1)
        add(out, a, b, c);
      else
        add_quad(out, a, b, c, d);
    }
  }
  if (stretch > 0)  // the straight middle between the two half spheres
    for (int s = 0; s < kSegments; ++s) {
      float a0 = segment_angle(s), a1 = segment_angle(s + 1);
      add_quad(out, ring_point(a0, radius, -stretch), ring_point(a1, radius, -stretch),
               ring_point(a1, radius, stretch), ring_point(a0, radius, stretch));
    }
  return out;
}

std::vector<FlatTriangle> plane() {
  std::vector<FlatTriangle> out;
  const float h = 0.5f;
  out.push_back({Vec3::up(), {-h, 0, -h}, {h, 0, -h}, {h, 0, h}});
  out.push_back({Vec3::up(), {-h, 0, -h}, {h, 0, h}, {-h, 0, h}});
  return out;
}

}  // namespace

const std::vector<FlatTriangle>& primitive_mesh(engine::Primitive shape) {
  static const std::vector<FlatTriangle> kBox = box();
  static const std::vector<FlatTriangle> kSphere = rounded(0.5f, 0);
  static const std::vector<FlatTriangle> kCylinder = cylinder();
  // Stretched to twice its width (the usual size of 1 x 2 x 1) its ends are round.
  static const std::vector<FlatTriangle> kCapsule = rounded(0.25f, 0.25f);
  static const std::vector<FlatTriangle> kPlane = plane();
  static const std::vector<FlatTriangle> kNone;
  switch (shape) {
    case engine::Primitive::Box: return kBox;
    case engine::Primitive::Sphere: return kSphere;
    case engine::Primitive::Cylinder: return kCylinder;
    case engine::Primitive::Capsule: return kCapsule;
    case engine::Primitive::Plane: return kPlane;
    case engine::Primitive::Mesh: break;
  }
  return kNone;
}

void mesh_triangles(const std::vector<Vec3>& vertices, const std::vector<int>& triangles,
                    std::vector<FlatTriangle>& out) {
  out.clear();
  const auto n = static_cast<long long>(vertices.size());
  auto ok = [&](int i) { return i >= 0 && i < n; };
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int i = triangles[t], j = triangles[t + 1], k = triangles[t + 2];
    if (!ok(i) || !ok(j) || !ok(k)) continue;
    const Vec3 a = vertices[static_cast<std::size_t>(i)], b = vertices[static_cast<std::size_t>(j)],
               c = vertices[static_cast<std::size_t>(k)];
    // Track meshes are not convex: keep the normal their winding gives.
    Vec3 normal = cross(b - a, c - a).normalized();
    if (normal.sqr_length() > 0) out.push_back({normal, a, b, c});
  }
}

}  // namespace app::view
