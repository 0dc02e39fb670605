/*
 * Picks the camera to draw through and converts between screen pixels and world space. The two
 * conversions undo each other through the same -1 to 1 coordinates, so a change to aspect, field
 * of view or the y flip must be made in both.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"

namespace engine {

Camera* Camera::main(const World& w) {
  Camera* best = nullptr;
  // The comparison is strict, so of equal depths the first one found wins.
  for (Camera* c : w.find_objects_of_type<Camera>())
    if (c->enabled() && (!best || c->depth > best->depth)) best = c;
  return best;
}

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180;

}  // namespace

Camera::Ray Camera::screen_point_to_ray(float x, float y, float width, float height) const {
  const Transform& t = transform();
  float aspect = height > 0 ? width / height : 1;
  // Maps pixels to -1..1: x = 600 of 800 gives 0.5. A zero size gives the centre instead of a
  // division by zero.
  float nx = width > 0 ? 2 * x / width - 1 : 0;
  float ny = height > 0 ? 1 - 2 * y / height : 0;
  if (orthographic) {
    // Orthographic rays are parallel, so the origin moves across the view and the direction stays
    // the same.
    Vec3 local{nx * orthographic_size * aspect, ny * orthographic_size, 0};
    return {t.position() + t.rotation() * local, t.forward()};
  }
  float half = std::tan(field_of_view * 0.5f * kDegToRad);
  Vec3 local{nx * half * aspect, ny * half, 1};
  return {t.position(), (t.rotation() * local).normalized()};
}

bool Camera::world_to_screen_point(Vec3 p, float width, float height, float& x, float& y) const {
  const Transform& t = transform();
  Vec3 local = t.rotation().inverse() * (p - t.position());
  float aspect = height > 0 ? width / height : 1;
  float nx = 0, ny = 0;
  if (orthographic) {
    nx = local.x / (orthographic_size * aspect);
    ny = local.y / orthographic_size;
  } else {
    // Rejected before dividing by z: a zero would blow up and a negative one would mirror the
    // point onto the screen.
    if (local.z <= 1e-4f) return false;
    float half = std::tan(field_of_view * 0.5f * kDegToRad);
    nx = local.x / (local.z * half * aspect);
    ny = local.y / (local.z * half);
  }
  x = (nx + 1) * 0.5f * width;
  y = (1 - ny) * 0.5f * height;
  return true;
}

}  // namespace engine
