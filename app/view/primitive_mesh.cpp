#include "app/view/primitive_mesh.h"

#include <cmath>
#include <numbers>

namespace app::view {
namespace {

using engine::Vec3;

constexpr int kSegments = 24;  // around the round shapes
constexpr int kRings = 12;     // pole to pole

// The surface's normal at a point of a round shape; none (zero) on a flat face.
using Surface = Vec3 (*)(Vec3);

Vec3 flat(Vec3) { return {}; }

void add(std::vector<ShadedTriangle>& out, Vec3 a, Vec3 b, Vec3 c, Surface surface = flat) {
  Vec3 n = cross(b - a, c - a).normalized();
  // Shapes here are convex around the origin: face every normal outwards so the
  // lighting never depends on how a quad happened to be split.
  if (dot(n, (a + b + c) / 3.f) < 0) n = -n;
  if (n.sqr_length() == 0) return;
  auto corner = [&](Vec3 p) {
    const Vec3 s = surface(p);
    return s.sqr_length() > 0 ? s.normalized() : n;
  };
  out.push_back({n, a, b, c, corner(a), corner(b), corner(c)});
}

void add_quad(std::vector<ShadedTriangle>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Surface surface = flat) {
  add(out, a, b, c, surface);
  add(out, a, c, d, surface);
}

Vec3 round_side(Vec3 p) { return {p.x, 0, p.z}; }

std::vector<ShadedTriangle> box() {
  std::vector<ShadedTriangle> out;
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

std::vector<ShadedTriangle> cylinder() {
  std::vector<ShadedTriangle> out;
  for (int i = 0; i < kSegments; ++i) {
    float a0 = segment_angle(i), a1 = segment_angle(i + 1);
    Vec3 b0 = ring_point(a0, 0.5f, -0.5f), b1 = ring_point(a1, 0.5f, -0.5f);
    Vec3 t0 = ring_point(a0, 0.5f, 0.5f), t1 = ring_point(a1, 0.5f, 0.5f);
    add_quad(out, b0, b1, t1, t0, round_side);
    add(out, {0, 0.5f, 0}, t0, t1);
    add(out, {0, -0.5f, 0}, b1, b0);
  }
  return out;
}

// An ellipsoid of horizontal radius 0.5 and vertical radius `cap`, its upper half
// raised and its lower half lowered by `stretch`: the sphere is (0.5, 0), the capsule
// two flat half spheres over a straight middle.
// The ellipsoid's normal, its halves apart by 2 * stretch and its middle straight.
template <int CapPercent, int StretchPercent>
Vec3 rounded_surface(Vec3 p) {
  constexpr float cap = CapPercent / 100.f, stretch = StretchPercent / 100.f, r = 0.5f;
  const float y = p.y > stretch ? p.y - stretch : p.y < -stretch ? p.y + stretch : 0;
  return {p.x / (r * r), y / (cap * cap), p.z / (r * r)};
}

std::vector<ShadedTriangle> rounded(float cap, float stretch, Surface surface) {
  std::vector<ShadedTriangle> out;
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
        add(out, a, c, d, surface);
      else if (r == kRings - 1)
        add(out, a, b, c, surface);
      else
        add_quad(out, a, b, c, d, surface);
    }
  }
  if (stretch > 0)  // the straight middle between the two half spheres
    for (int s = 0; s < kSegments; ++s) {
      float a0 = segment_angle(s), a1 = segment_angle(s + 1);
      add_quad(out, ring_point(a0, radius, -stretch), ring_point(a1, radius, -stretch),
               ring_point(a1, radius, stretch), ring_point(a0, radius, stretch), round_side);
    }
  return out;
}

std::vector<ShadedTriangle> plane() {
  std::vector<ShadedTriangle> out;
  const float h = 0.5f;
  const Vec3 up = Vec3::up();
  out.push_back({up, {-h, 0, -h}, {h, 0, -h}, {h, 0, h}, up, up, up});
  out.push_back({up, {-h, 0, -h}, {h, 0, h}, {-h, 0, h}, up, up, up});
  return out;
}

}  // namespace

const std::vector<ShadedTriangle>& primitive_mesh(engine::Primitive shape) {
  static const std::vector<ShadedTriangle> kBox = box();
  static const std::vector<ShadedTriangle> kSphere = rounded(0.5f, 0, rounded_surface<50, 0>);
  static const std::vector<ShadedTriangle> kCylinder = cylinder();
  // Stretched to twice its width (the usual size of 1 x 2 x 1) its ends are round.
  static const std::vector<ShadedTriangle> kCapsule = rounded(0.25f, 0.25f, rounded_surface<25, 25>);
  static const std::vector<ShadedTriangle> kPlane = plane();
  static const std::vector<ShadedTriangle> kNone;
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
                    std::vector<ShadedTriangle>& out) {
  out.clear();
  const auto n = static_cast<long long>(vertices.size());
  auto ok = [&](int i) { return i >= 0 && i < n; };
  // Each vertex's normal: the faces round it, weighted by their area.
  std::vector<Vec3> shared(vertices.size());
  std::vector<int> corners;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int i = triangles[t], j = triangles[t + 1], k = triangles[t + 2];
    if (!ok(i) || !ok(j) || !ok(k)) continue;
    const Vec3 a = vertices[static_cast<std::size_t>(i)], b = vertices[static_cast<std::size_t>(j)],
               c = vertices[static_cast<std::size_t>(k)];
    // Track meshes are not convex: keep the normal their winding gives.
    const Vec3 area = cross(b - a, c - a);
    Vec3 normal = area.normalized();
    if (normal.sqr_length() == 0) continue;
    for (int v : {i, j, k}) shared[static_cast<std::size_t>(v)] += area;
    out.push_back({normal, a, b, c, normal, normal, normal});
    corners.insert(corners.end(), {i, j, k});
  }
  const float smooth = std::cos(kSmoothEdgeDegrees * std::numbers::pi_v<float> / 180);
  for (std::size_t t = 0; t < out.size(); ++t) {
    Vec3* corner[3] = {&out[t].na, &out[t].nb, &out[t].nc};
    for (int c = 0; c < 3; ++c) {
      const Vec3 s = shared[static_cast<std::size_t>(corners[3 * t + static_cast<std::size_t>(c)])].normalized();
      if (dot(s, out[t].normal) >= smooth) *corner[c] = s;
    }
  }
}

}  // namespace app::view
