/*
 * Each physics step, wanted_move() turns the inputs into a ground direction, and walk() moves the
 * object or its body along it before turning it by a limited angle.
 */
#include "platform/character/ThirdPersonCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/rigidbody.h"

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;

float clamp_input(float v) { return std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f; }

// The heading of a direction on the ground, degrees about the up axis (0 = +z).
float heading_of(engine::Vec3 d) { return std::atan2(d.x, d.z) * 180.f / kPi; }

// The way from `from` to `to` degrees, in -180..180.
float angle_delta(float from, float to) {
  // fmod leaves the difference within 360 either way, so one correction is enough: 350 to 10 gives
  // -340, then 20.
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

engine::Vec3 ThirdPersonCharacter::wanted_move() const {
  engine::Vec3 forward = engine::Vec3::forward();
  engine::Vec3 right = engine::Vec3::right();
  if (auto* v = view.get()) {
    engine::Vec3 f = v->transform().forward();
    f.y = 0;
    // A view pointing straight up or down has no ground heading, so the world axes stay in use.
    if (f.sqr_length() > 1e-6f) {
      forward = f.normalized();
      right = engine::cross(engine::Vec3::up(), forward);
    }
  }
  engine::Vec3 move = right * clamp_input(horizontal) + forward * clamp_input(vertical);
  // Full diagonal input has length 1.41 and is cut to 1; shorter moves keep their length and walk
  // slower.
  return move.length() > 1 ? move.normalized() : move;
}

void ThirdPersonCharacter::fixed_update() { walk(world().time().fixed_delta_time()); }

void ThirdPersonCharacter::walk(float dt) {
  engine::Vec3 move = wanted_move();
  auto& tr = transform();
  auto* body = get_component<engine::Rigidbody>();
  engine::Vec3 velocity = move * walk_speed;
  if (body && !body->is_kinematic()) {
    body->set_velocity({velocity.x, body->velocity().y, velocity.z});
  } else {
    tr.set_position(tr.position() + velocity * dt);
  }
  // Tested after the velocity is set, so zero input still stops a dynamic body while the heading
  // is kept.
  if (move.sqr_length() < 1e-6f) return;
  float now = tr.euler_angles().y;
  float d = angle_delta(now, heading_of(move));
  float step = turn_speed * dt;
  // At 540 degrees per second, a 0.02 s step turns at most 10.8 degrees and never past the
  // heading.
  tr.set_rotation(engine::Quat::euler(0, now + std::clamp(d, -step, step), 0));
}

}  // namespace platform
