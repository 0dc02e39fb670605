// Bullet shapes from collider fields.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/console.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kMinExtent = 0.0005f;  // Bullet misbehaves on flat or empty shapes
constexpr float kDefaultMargin = 0.04f;
// Hulls grow by their margin; a small one keeps a resting hull close to its mesh.
constexpr float kHullMargin = 0.01f;

Vec3 abs3(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
bool finite3(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float axis(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Size is the full edge length, Bullet wants half of it. A size of (2, 0, 4) at scale 1 gives half
// extents (1, 0.0005, 2) and a volume of 0.008, so even a flat box has some volume.
std::unique_ptr<btCollisionShape> box_shape(const ColliderShape& s, Vec3 scl, float& volume) {
  Vec3 half = abs3(scale(s.size, scl)) * 0.5f;
  half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
  volume = 8 * half.x * half.y * half.z;
  auto box = std::make_unique<btBoxShape>(to_bt(half));
  // The box margin is taken from inside the box; thin boxes need a thinner one.
  box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
  return box;
}

std::unique_ptr<btCollisionShape> sphere_shape(const ColliderShape& s, Vec3 scl, float& volume) {
  Vec3 a = abs3(scl);
  // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 under scale (1, 3, 2)
  // becomes 1.5.
  float r = std::max(std::fabs(s.radius) * std::max({a.x, a.y, a.z}), kMinExtent);
  volume = 4.f / 3.f * kPi * r * r * r;
  return std::make_unique<btSphereShape>(r);
}

std::unique_ptr<btCollisionShape> capsule_shape(const ColliderShape& s, Vec3 scl, float& volume) {
  Vec3 a = abs3(scl);
  // 0, 1 and 2 mean x, y and z; other values fall back to y.
  int dir = s.direction >= 0 && s.direction <= 2 ? s.direction : 1;
  float side = std::max(axis(a, (dir + 1) % 3), axis(a, (dir + 2) % 3));
  float r = std::max(std::fabs(s.radius) * side, kMinExtent);
  float total = std::fabs(s.height) * axis(a, dir);
  // Height counts the round caps, while Bullet takes just the straight part between them. Height 2
  // with radius 0.5 leaves 1; height 0.5 would leave -0.5, so it is held at 0 and the capsule
  // becomes a sphere.
  float cylinder = std::max(0.f, total - 2 * r);
  volume = kPi * r * r * cylinder + 4.f / 3.f * kPi * r * r * r;
  if (dir == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (dir == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

// Volume of the shape's bounds, a cheap upper estimate for hulls and meshes.
float box_volume(const btCollisionShape& shape) {
  btVector3 min, max;
  btTransform id;
  id.setIdentity();
  shape.getAabb(id, min, max);
  btVector3 d = max - min;
  return static_cast<float>(std::max<btScalar>(d.x(), 0) * std::max<btScalar>(d.y(), 0) * std::max<btScalar>(d.z(), 0));
}

}  // namespace

// Gathers what decides the shape. A key that differs from the stored one makes sync rebuild or
// replace the collider.
ShapeKey Impl::key_for(const ColliderState& c) const {
  ShapeKey k;
  k.shape = c.owner->shape();
  Vec3 s = c.owner->transform().lossy_scale();
  if (k.shape.kind == ColliderShape::Kind::Mesh) {
    k.scale = s;  // signed: a mirrored mesh is a different mesh
    // Bullet's triangle mesh shape does not work on dynamic bodies, so those need a hull. The
    // answer depends on c.body, which must therefore be set before the key is taken.
    bool moving = c.body && !c.trigger && !c.body->owner->is_kinematic();
    k.hull = k.shape.convex || moving;
  } else {
    k.scale = abs3(s);
  }
  return k;
}

// May leave c.shape null, as for a mesh without usable data, so callers must check it. The stale
// flag forces a rebuild even when the key is unchanged, which is how refresh_collider gets edited
// mesh data in.
void Impl::ensure_shape(ColliderState& c) {
  ShapeKey k = key_for(c);
  if (c.shape && !c.stale && k == c.key) return;
  if (c.stale) c.mesh_reported = false;  // new mesh data: its faults are news again
  c.stale = false;
  c.key = k;
  // Order matters: the mesh shape points into c.mesh, which points into the two arrays, so the
  // user goes before what it uses. Bullet objects hold the shape by raw pointer, and none may
  // still be using it here.
  c.shape.reset();
  c.mesh.reset();
  c.mesh_vertices.clear();
  c.mesh_indices.clear();
  c.volume = 0;
  switch (k.shape.kind) {
    case ColliderShape::Kind::Box: c.shape = box_shape(k.shape, k.scale, c.volume); break;
    case ColliderShape::Kind::Sphere: c.shape = sphere_shape(k.shape, k.scale, c.volume); break;
    case ColliderShape::Kind::Capsule: c.shape = capsule_shape(k.shape, k.scale, c.volume); break;
    case ColliderShape::Kind::Mesh: build_mesh(c); break;
  }
}

void Impl::build_mesh(ColliderState& c) {
  const auto* m = dynamic_cast<const MeshCollider*>(c.owner);
  if (!m) return;
  const std::string where = "MeshCollider on '" + m->game_object().name() + "'";
  // Logs one message per collider until a refresh clears the flag; when several faults apply, the
  // first one reported wins.
  auto report = [&](const std::string& what) {
    if (c.mesh_reported) return;
    c.mesh_reported = true;
    console().error(where + ": " + what);
  };
  const Vec3 scl = c.key.scale;
  const auto count = static_cast<int>(m->vertices.size());

  if (c.key.hull) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (Vec3 v : m->vertices)
      if (finite3(v)) hull->addPoint(to_bt(scale(v, scl)), false);
    if (hull->getNumPoints() == 0) return;  // not filled in yet
    if (!m->convex && c.body) report("a moving body needs a convex mesh; its convex hull is used");
    // The points were added without updating the bounds, so they are computed once here.
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    c.volume = box_volume(*hull);
    c.shape = std::move(hull);
    return;
  }

  int skipped = 0;
  // Stops before an incomplete triple: with 7 indices, t takes 0 and 3, and the last index is
  // ignored.
  for (std::size_t t = 0; t + 2 < m->triangles.size(); t += 3) {
    int i[3] = {m->triangles[t], m->triangles[t + 1], m->triangles[t + 2]};
    bool ok = true;
    for (int v : i) ok = ok && v >= 0 && v < count && finite3(m->vertices[static_cast<std::size_t>(v)]);
    if (!ok) {
      ++skipped;
      continue;
    }
    c.mesh_indices.insert(c.mesh_indices.end(), i, i + 3);
  }
  if (m->triangles.size() % 3 != 0) report("the triangle list is not made of index triples; the rest was ignored");
  if (skipped > 0) report(std::to_string(skipped) + " triangle(s) with bad vertex indices were skipped");
  if (c.mesh_indices.empty()) return;
  c.mesh_vertices.reserve(m->vertices.size() * 3);
  for (Vec3 v : m->vertices) {
    // A bad vertex becomes a zero placeholder instead of being left out, which would shift the
    // later indices. No kept triangle refers to it.
    Vec3 p = finite3(v) ? scale(v, scl) : Vec3{};
    c.mesh_vertices.insert(c.mesh_vertices.end(), {p.x, p.y, p.z});
  }
  // Bullet keeps these pointers and does not copy the data, so both arrays must stay untouched for
  // as long as the shape lives.
  c.mesh = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(c.mesh_indices.size() / 3), c.mesh_indices.data(), static_cast<int>(3 * sizeof(int)), count,
      c.mesh_vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(c.mesh.get(), true);
  c.volume = box_volume(*shape);
  c.shape = std::move(shape);
}

}  // namespace engine::physics_detail
